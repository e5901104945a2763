#pragma once
// The named colours of the palette popup in the order of its grid, filled row by row.
// "Fuchsia" and "Aqua" take 0xFE for their full channels so that no two cells share a
// colour; "Magenta" and "Cyan" keep the full ones.

#include <array>

#include "platform/Types.h"

struct ColorPopupEntry {
  COLORREF color;
  const char16_t* name;
};

inline constexpr int kColorPopupColorCount = 140;
inline constexpr int kColorPopupColumns = 14;
inline constexpr int kColorPopupRows = (kColorPopupColorCount + kColorPopupColumns - 1) / kColorPopupColumns;

const std::array<ColorPopupEntry, kColorPopupColorCount>& ColorPopupTable();
// The first cell holding exactly this colour, or kColorPopupNoElement.
int FindColorPopupCell(COLORREF color);
