#pragma once
// Dialog units to pixels: a quarter of the dialog font's average character width across, an
// eighth of its height down, each product rounded as MulDiv rounds it.

#include "platform/MulDiv.h"
#include "platform/Types.h"

inline int DialogUnitsToPixelsX(int units, int baseWidth) { return MulDiv(units, baseWidth, 4); }
inline int DialogUnitsToPixelsY(int units, int baseHeight) { return MulDiv(units, baseHeight, 8); }

// A template rectangle (x, y, width, height in units): each edge converted on its own, so that
// neighbouring controls stay exactly adjacent.
inline RECT DialogUnitsToPixels(int x, int y, int width, int height, int baseWidth, int baseHeight) {
  return RECT{DialogUnitsToPixelsX(x, baseWidth), DialogUnitsToPixelsY(y, baseHeight),
              DialogUnitsToPixelsX(x + width, baseWidth), DialogUnitsToPixelsY(y + height, baseHeight)};
}
