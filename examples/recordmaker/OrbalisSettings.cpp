/*
 * Lists the fields of orbalis::CZelvoraExtension that a recipe may set, as a table that MakeRecord
 * searches by name and ApplyRecipeSetting writes through.
 */
#include "examples/recordmaker/PluginSettings.h"

#include <array>

namespace {

using Orbalis = orbalis::CZelvoraExtension;
using OrbalisSetting = RecipeSetting<Orbalis>;

// The kind has to fit the field's type: int for kNumber and kFlag, COLORREF for kColor, CString
// for kText. On a mismatch the std::get in ApplyRecipeSetting throws std::bad_variant_access, and
// only when a recipe uses that setting.
const std::array<OrbalisSetting, 20> kOrbalisSettings = {{
    {"fontName", SettingKind::kText, &Orbalis::fontName},
    {"fontSize", SettingKind::kNumber, &Orbalis::fontSize},
    {"alignment", SettingKind::kNumber, &Orbalis::alignment},
    {"textColor", SettingKind::kColor, &Orbalis::textColor},
    {"textHoverColor", SettingKind::kColor, &Orbalis::textHoverColor},
    {"backColor", SettingKind::kColor, &Orbalis::backColor},
    {"fontStyle", SettingKind::kNumber, &Orbalis::fontStyle},
    {"padding", SettingKind::kNumber, &Orbalis::padding},
    {"duration", SettingKind::kNumber, &Orbalis::duration},
    {"easing", SettingKind::kNumber, &Orbalis::easing},
    {"iconSize", SettingKind::kNumber, &Orbalis::iconSize},
    {"iconColor", SettingKind::kColor, &Orbalis::iconColor},
    {"iconHoverColor", SettingKind::kColor, &Orbalis::iconHoverColor},
    {"shadowColor", SettingKind::kColor, &Orbalis::shadowColor},
    {"shadowOffsetX", SettingKind::kNumber, &Orbalis::shadowOffsetX},
    {"shadowOffsetY", SettingKind::kNumber, &Orbalis::shadowOffsetY},
    {"shadowBlur", SettingKind::kNumber, &Orbalis::shadowBlur},
    {"shadowAlpha", SettingKind::kNumber, &Orbalis::shadowAlpha},
    {"iconFontFamily", SettingKind::kText, &Orbalis::iconFontFamily},
    {"publishIconsAsSvg", SettingKind::kFlag, &Orbalis::publishIconsAsSvg},
}};

}  // namespace

// The span points into the static table above, so it stays valid after the call.
std::span<const OrbalisSetting> OrbalisSettings() { return kOrbalisSettings; }
