/*
 * Checks the picker's measurements, then the rectangles placed from them, with right and bottom
 * edges exclusive.
 */
#include "framework/ui/rules/ColorPickerGeometry.h"

#include <gtest/gtest.h>

#include "tests/unit/RectPrinter.h"

TEST(ColorPickerGeometryTest, TheArrowIsAScrollThumbSquareOrFiveEdgesWhicheverIsLarger) {
  struct Case {
    ColorPickerMetrics metrics;
    int arrow;
    int minimumWidth;
    int height;
  };
  // The width is twice the arrow plus twice the first metric, and the height is the arrow plus
  // twice the second: {4, 2, 16, 16} has an arrow of 5 × 4 = 20, so 48 by 24.
  const Case cases[] = {
      {{2, 2, 16, 16}, 16, 36, 20}, {{2, 2, 17, 14}, 17, 38, 21}, {{4, 2, 16, 16}, 20, 48, 24},
      {{2, 4, 16, 16}, 20, 44, 28}, {{1, 1, 3, 3}, 5, 12, 7},
  };
  for (const Case& c : cases) {
    const ColorPickerGeometry geometry(c.metrics);
    EXPECT_EQ(geometry.ArrowSide(), c.arrow);
    EXPECT_EQ(geometry.MinimumWidth(), c.minimumWidth);
    EXPECT_EQ(geometry.Height(), c.height);
  }
}

TEST(ColorPickerGeometryTest, PlacesTheArrowAtTheRightAndTheSwatchBesideIt) {
  const ColorPickerGeometry geometry(ColorPickerMetrics{2, 2, 16, 16});
  // The right edge is 80 - 2 = 78 and the left edge 78 - 16 = 62.
  EXPECT_EQ(geometry.ArrowRect(80), (RECT{62, 2, 78, 18}));
  const RECT swatch = geometry.SwatchRect(RECT{0, 0, 80, 20});
  EXPECT_EQ(swatch, (RECT{3, 3, 61, 18}));
  // Between the outline (0 and 79, 0 and 19) and the swatch, short of the arrow.
  EXPECT_EQ(ColorPickerGeometry::FocusRect(swatch), (RECT{1, 1, 62, 19}));
}
