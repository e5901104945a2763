/*
 * Lists the fields of varneth::CZelvoraExtension that a recipe may set, in the same table form as
 * the Orbalis settings, so that the MakeRecord template serves both plug-ins.
 */
#include "examples/recordmaker/PluginSettings.h"

#include <array>

namespace {

using Varneth = varneth::CZelvoraExtension;
using VarnethSetting = RecipeSetting<Varneth>;

// A new row needs the array size raised with it: more than 24 rows do not compile, while a size
// larger than the number of rows leaves entries with an empty name and a null member pointer.
// itemWidth is kText because its field is a CString, unlike the paddings and icon sizes, which are
// int.
const std::array<VarnethSetting, 24> kVarnethSettings = {{
    {"fontName", SettingKind::kText, &Varneth::fontName},
    {"fontSize", SettingKind::kNumber, &Varneth::fontSize},
    {"textColor", SettingKind::kColor, &Varneth::textColor},
    {"itemBackColor", SettingKind::kColor, &Varneth::itemBackColor},
    {"itemWidth", SettingKind::kText, &Varneth::itemWidth},
    {"fontStyle", SettingKind::kNumber, &Varneth::fontStyle},
    {"paddingLeft", SettingKind::kNumber, &Varneth::paddingLeft},
    {"paddingTop", SettingKind::kNumber, &Varneth::paddingTop},
    {"paddingRight", SettingKind::kNumber, &Varneth::paddingRight},
    {"paddingBottom", SettingKind::kNumber, &Varneth::paddingBottom},
    {"animation", SettingKind::kNumber, &Varneth::animation},
    {"duration", SettingKind::kNumber, &Varneth::duration},
    {"easing", SettingKind::kNumber, &Varneth::easing},
    {"itemIconSize", SettingKind::kNumber, &Varneth::itemIconSize},
    {"buttonIconSize", SettingKind::kNumber, &Varneth::buttonIconSize},
    {"borderRadius", SettingKind::kNumber, &Varneth::borderRadius},
    {"borderWidth", SettingKind::kNumber, &Varneth::borderWidth},
    {"fixedPosition", SettingKind::kFlag, &Varneth::fixedPosition},
    {"iconColor", SettingKind::kColor, &Varneth::iconColor},
    {"borderColor", SettingKind::kColor, &Varneth::borderColor},
    {"buttonBackColor", SettingKind::kColor, &Varneth::buttonBackColor},
    {"iconHoverColor", SettingKind::kColor, &Varneth::iconHoverColor},
    {"backHoverColor", SettingKind::kColor, &Varneth::backHoverColor},
    {"closeOnLinkClick", SettingKind::kFlag, &Varneth::closeOnLinkClick},
}};

}  // namespace

std::span<const VarnethSetting> VarnethSettings() { return kVarnethSettings; }
