/*
 * Converts a recipe's colour text to the platform's colour value and refuses other forms.
 */
#include "examples/recordmaker/RecipeSetting.h"

#include <algorithm>
#include <cctype>
#include <string>

COLORREF ParseRecipeColor(const CJsonField& field) {
  const std::string text = field.Text();
  const bool wellFormed = text.size() == 7 && text[0] == '#' && std::all_of(text.begin() + 1, text.end(), [](char ch) {
                            return std::isxdigit(static_cast<unsigned char>(ch));
                          });
  if (!wellFormed) field.Fail("must be a colour \"#RRGGBB\", not \"" + text + "\"");
  const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
  // "#1565C0" gives 0x15, 0x65 and 0xC0, which RGB packs the other way round as 0x00C06515.
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
