#pragma once
// The elements of the palette popup as one index: a cell of the grid (0 and up) or one of
// the two boxes, and the boxes a popup has.

inline constexpr int kColorPopupNoElement = -1;
inline constexpr int kColorPopupCustomBox = -2;
inline constexpr int kColorPopupDefaultBox = -3;

// The automatic box stands above the grid, the box that opens the colour dialog below it.
struct ColorPopupBoxes {
  bool hasDefault = false;
  bool hasCustom = false;
};
