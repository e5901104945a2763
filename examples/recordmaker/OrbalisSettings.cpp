/*
 * Maps the setting names a recipe may use to fields of the Orbalis object. The recipe reader
 * searches this table by name, and ApplyRecipeSetting then uses the kind to convert the JSON value
 * and the member pointer to store it.
 */
#include "examples/recordmaker/PluginSettings.h"

#include <array>

namespace {

using Object = orbalis::CZelvoraExtension;
using Setting = RecipeSetting<Object>;

// The kind must agree with the field's type: kNumber and kFlag need an int field, kColor a
// COLORREF and kText a CString, or std::get throws std::bad_variant_access when the setting is
// applied. Keep the array size equal to the number of rows, because a larger size compiles and
// leaves rows with an empty name and a null member pointer.
const std::array<Setting, 20> kOrbalisSettings = {{
    {"fontName", SettingKind::kText, &Object::fontName},
    {"fontSize", SettingKind::kNumber, &Object::fontSize},
    {"alignment", SettingKind::kNumber, &Object::alignment},
    {"textColor", SettingKind::kColor, &Object::textColor},
    {"textHoverColor", SettingKind::kColor, &Object::textHoverColor},
    {"backColor", SettingKind::kColor, &Object::backColor},
    {"fontStyle", SettingKind::kNumber, &Object::fontStyle},
    {"padding", SettingKind::kNumber, &Object::padding},
    {"duration", SettingKind::kNumber, &Object::duration},
    {"easing", SettingKind::kNumber, &Object::easing},
    {"iconSize", SettingKind::kNumber, &Object::iconSize},
    {"iconColor", SettingKind::kColor, &Object::iconColor},
    {"iconHoverColor", SettingKind::kColor, &Object::iconHoverColor},
    {"shadowColor", SettingKind::kColor, &Object::shadowColor},
    {"shadowOffsetX", SettingKind::kNumber, &Object::shadowOffsetX},
    {"shadowOffsetY", SettingKind::kNumber, &Object::shadowOffsetY},
    {"shadowBlur", SettingKind::kNumber, &Object::shadowBlur},
    {"shadowAlpha", SettingKind::kNumber, &Object::shadowAlpha},
    {"iconFontFamily", SettingKind::kText, &Object::iconFontFamily},
    {"publishIconsAsSvg", SettingKind::kFlag, &Object::publishIconsAsSvg},
}};

}  // namespace

// The span views the static table, so it stays valid after the call and copies nothing.
std::span<const Setting> OrbalisSettings() { return kOrbalisSettings; }
