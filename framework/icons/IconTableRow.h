#pragma once
// One row of a built-in icon table: the icon's name and its code point in the font.

#include <string_view>

struct IconTableRow {
  std::u16string_view name;
  char32_t code;
};
