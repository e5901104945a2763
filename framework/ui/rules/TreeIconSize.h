#pragma once
// The side in pixels of the icons a tree of the dialogs shows: Orbalis sizes them by the
// screen's horizontal density, Varneth keeps them at 16.

// 16 at exactly 96 dots per inch, 24 below 192 (so also below 96), 32 from 192 up.
constexpr int TreeIconSizeForDpi(int dpi) {
  if (dpi == 96) return 16;
  return dpi < 192 ? 24 : 32;
}

inline constexpr int kFixedTreeIconSize = 16;
