/*
 * Checks the arithmetic that places an icon's glyph and name within a list entry. Scaled
 * geometries enlarge sizes given for 96 dots per inch, while Fixed ones keep their boxes and let
 * only the glyph's pixel size follow the density. Coordinates that would overflow are held at the
 * limits of int.
 */
#include "framework/ui/rules/CIconEntryGeometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct ScaleCase {
  int dpi;
  int n;
  int scaled;
};

TEST(IconEntryGeometryTest, ScalesSizesOfNinetySixDotsPerInchRoundingHalvesUp) {
  // A size becomes n * dpi / 96 plus a half, cut to an integer. At 105 the ratio is about 1.09,
  // still under the threshold, so 18 stays 18.
  const ScaleCase cases[] = {
      {96, 24, 24},
      {144, 24, 36},
      {144, 18, 27},
      {144, 2, 3},
      {120, 24, 30},
      {120, 18, 23},  // 22.5 rounds up
      {120, 2, 3},
      {192, 24, 48},
      {144, 0, 0},
      {144, -3, -4},  // -4.5 + 0.5, integer part
      // Below 1.1 times 96 nothing scales, nor does a density below 96.
      {100, 24, 24},
      {105, 18, 18},
      {72, 24, 24},
      {48, 2, 2},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(CIconEntryGeometry::Scale(c.n, c.dpi), c.scaled) << c.n << " at " << c.dpi;
  }
}

TEST(IconEntryGeometryTest, ScaleOfAHugeSizeStaysTheLargestInt) {
  // Doubling either limit would overflow, so the result stops at the limit.
  EXPECT_EQ(CIconEntryGeometry::Scale(INT_MAX, 192), INT_MAX);
  EXPECT_EQ(CIconEntryGeometry::Scale(INT_MIN, 192), INT_MIN);
}

struct GeometryCase {
  const char* form;
  CIconEntryGeometry geometry;
  int entryHeight;
  RECT glyphBox;
  RECT textBox;
  int glyphPixels;
};

TEST(IconEntryGeometryTest, PlacesTheGlyphAndTheNameOfAnEntry) {
  // An entry of the open list: 200 wide at (5, 40), as high as the form makes entries.
  const auto entry = [](LONG height) { return RECT{5, 40, 205, 40 + height}; };
  // At 96 the scaled glyph box starts 2 inside the entry and is 18 wide, and the text starts at 5
  // + 24 = 29. The text box keeps the entry's width of 200 and so ends at 229, beyond the entry's
  // right edge at 205. Twelve points at 100 dots per inch are 16.67 pixels, rounded to 17.
  const GeometryCase cases[] = {
      {"scaled at 96", CIconEntryGeometry::Scaled(96), 24, {7, 40, 25, 64}, {29, 40, 229, 64}, 16},
      {"scaled at 144", CIconEntryGeometry::Scaled(144), 36, {8, 40, 35, 76}, {41, 40, 241, 76}, 24},
      // The sizes of 96; the glyph's 12 points are made at the screen's own density.
      {"scaled at 100", CIconEntryGeometry::Scaled(100), 24, {7, 40, 25, 64}, {29, 40, 229, 64}, 17},
      {"scaled at 120", CIconEntryGeometry::Scaled(120), 30, {8, 40, 31, 70}, {35, 40, 235, 70}, 20},
      {"fixed at 96", CIconEntryGeometry::Fixed(96), 18, {7, 40, 21, 54}, {25, 40, 225, 58}, 13},
      {"fixed at 144", CIconEntryGeometry::Fixed(144), 18, {7, 40, 21, 54}, {25, 40, 225, 58}, 20},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.geometry.EntryHeight(), c.entryHeight);
    EXPECT_EQ(c.geometry.GlyphBox(entry(c.entryHeight)), c.glyphBox);
    EXPECT_EQ(c.geometry.TextBox(entry(c.entryHeight)), c.textBox);
    // The indent is measured from the entry's left edge, which is 5 here.
    EXPECT_EQ(c.geometry.TextIndent(), c.textBox.left - 5);
    EXPECT_EQ(c.geometry.GlyphPixelSize(), c.glyphPixels);
  }
}

TEST(IconEntryGeometryTest, ScaledGlyphBoxIsAsHighAsTheEntryItIsDrawnIn) {
  // The selection field may be lower than an entry of the list.
  EXPECT_EQ(CIconEntryGeometry::Scaled(96).GlyphBox(RECT{0, 3, 120, 23}), (RECT{2, 3, 20, 23}));
  // The fixed box stays 14 by 14 whatever the height of the field.
  EXPECT_EQ(CIconEntryGeometry::Fixed(96).GlyphBox(RECT{0, 3, 120, 23}), (RECT{2, 3, 16, 17}));
}

TEST(IconEntryGeometryTest, BoxesAtTheEdgeOfTheCoordinatesStayWithinThem) {
  const RECT edge{INT_MAX - 10, 0, INT_MAX, 24};
  EXPECT_EQ(CIconEntryGeometry::Scaled(96).GlyphBox(edge), (RECT{INT_MAX - 8, 0, INT_MAX, 24}));
  // The text would start at INT_MAX - 10 + 24, so both sides stop at INT_MAX and the box is empty.
  EXPECT_EQ(CIconEntryGeometry::Scaled(96).TextBox(edge), (RECT{INT_MAX, 0, INT_MAX, 24}));
}

}  // namespace
