#pragma once
// Fonts asked for in points are made at the screen's density, as a character height.

#include "platform/MulDiv.h"

// The em height, in pixels, of a font of the given points at the given dots per inch.
constexpr int PixelsOfPoints(int points, int dpi) { return MulDiv(points, dpi, 72); }
