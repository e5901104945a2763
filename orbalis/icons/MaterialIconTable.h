#pragma once
// The icons of the Material Icons font, names with spaces for "_", in ascending order of name.

#include <array>
#include <optional>
#include <string_view>

#include "platform/CString.h"

struct MaterialIconRow {
  std::u16string_view name;
  char32_t code;
  // The icon's category in the icon set: 0 action, 1 alert, 2 av, 3 communication, 4 content,
  // 5 device, 6 editor, 7 file, 8 hardware, 9 image, 10 maps, 11 navigation, 12 notification,
  // 13 places, 14 social, 15 toggle. No look-up reads it.
  int category;
};

extern const std::array<MaterialIconRow, 932> MaterialIconTable;

// The code point of "home", given for names the table does not hold.
constexpr char32_t kMaterialHomeCode = 0xE88A;

// The code point of the row named exactly identifier.
std::optional<char32_t> FindMaterialIconCode(const CString& identifier);
// That code point, or the "home" code point when no row has the name.
char32_t LookupMaterialIconCode(const CString& identifier);
// One-character text of LookupMaterialIconCode.
CString LookupMaterialIconGlyph(const CString& identifier);
