/*
 * Maps the setting names a recipe may use to fields of the Varneth object, as data that the shared
 * recipe code looks up by name. Supporting another field takes one more row here and no new
 * parsing code, provided that one of the existing kinds suits its type.
 */
#include "examples/recordmaker/PluginSettings.h"

#include <array>

namespace {

using Object = varneth::CZelvoraExtension;
using Setting = RecipeSetting<Object>;

// Names are matched exactly, including case, and the first match wins, so each must be unique.
// itemWidth is kText because its field is a CString: a recipe gives it as a JSON string, unlike
// the paddings. The two flags are stored through int pointers, as BOOL is an int. The size 24 must
// follow the number of rows.
const std::array<Setting, 24> kVarnethSettings = {{
    {"fontName", SettingKind::kText, &Object::fontName},
    {"fontSize", SettingKind::kNumber, &Object::fontSize},
    {"textColor", SettingKind::kColor, &Object::textColor},
    {"itemBackColor", SettingKind::kColor, &Object::itemBackColor},
    {"itemWidth", SettingKind::kText, &Object::itemWidth},
    {"fontStyle", SettingKind::kNumber, &Object::fontStyle},
    {"paddingLeft", SettingKind::kNumber, &Object::paddingLeft},
    {"paddingTop", SettingKind::kNumber, &Object::paddingTop},
    {"paddingRight", SettingKind::kNumber, &Object::paddingRight},
    {"paddingBottom", SettingKind::kNumber, &Object::paddingBottom},
    {"animation", SettingKind::kNumber, &Object::animation},
    {"duration", SettingKind::kNumber, &Object::duration},
    {"easing", SettingKind::kNumber, &Object::easing},
    {"itemIconSize", SettingKind::kNumber, &Object::itemIconSize},
    {"buttonIconSize", SettingKind::kNumber, &Object::buttonIconSize},
    {"borderRadius", SettingKind::kNumber, &Object::borderRadius},
    {"borderWidth", SettingKind::kNumber, &Object::borderWidth},
    {"fixedPosition", SettingKind::kFlag, &Object::fixedPosition},
    {"iconColor", SettingKind::kColor, &Object::iconColor},
    {"borderColor", SettingKind::kColor, &Object::borderColor},
    {"buttonBackColor", SettingKind::kColor, &Object::buttonBackColor},
    {"iconHoverColor", SettingKind::kColor, &Object::iconHoverColor},
    {"backHoverColor", SettingKind::kColor, &Object::backHoverColor},
    {"closeOnLinkClick", SettingKind::kFlag, &Object::closeOnLinkClick},
}};

}  // namespace

// Hands out a view of the static table, whose length travels with the span, so callers need no
// count of their own.
std::span<const Setting> VarnethSettings() { return kVarnethSettings; }
