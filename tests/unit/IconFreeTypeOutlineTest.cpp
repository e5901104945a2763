/*
 * Checks what is read from font files through FreeType: the family name and the outlines of
 * characters. An outline is two parallel arrays, points and path types, scaled to an em size and
 * centred in a layout box with y pointing down. CFreeTypeFont opens a file once for several
 * characters, while CFreeTypeOutlineSource takes the path with each call and reports failure
 * through its result. The expected names and shapes depend on the installed fonts used here.
 */
#include "platform/freetype/CFreeTypeFont.h"
#include "platform/freetype/CFreeTypeOutlineSource.h"
#include "platform/freetype/FontFamilyName.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "InstalledFonts.h"
#include "tests/support/TemporaryFolder.h"

namespace {

const CString kFontAwesome = CString::FromUtf8(kFontAwesomeFontFile.string());
const CString kDejaVuSans = CString::FromUtf8(kDejaVuSansFontFile.string());
const CString kMaterialIcons = CString::FromUtf8(kMaterialIconsFontFile.string());
// The middle of this box is (500, 500), which the centring test relies on.
constexpr GlyphLayoutBox kBox{1000, 1000};

// A path type also carries flags such as the closing mark in its high bits, so these must be
// masked off before comparing kinds.
BYTE LowBits(BYTE type) { return type & 0x0F; }

TEST(IconFreeTypeOutlineTest, FontFilesNameTheirFamily) {
  EXPECT_EQ(ReadFontFamilyName(kFontAwesome), CString(u"FontAwesome"));
  EXPECT_EQ(ReadFontFamilyName(kDejaVuSans), CString(u"DejaVu Sans"));
  EXPECT_EQ(ReadFontFamilyName(kMaterialIcons), CString(u"Material Icons"));
  // A missing file and an empty path both give an empty name rather than an error.
  EXPECT_EQ(ReadFontFamilyName(u"/nonexistent/font.ttf"), CString());
  EXPECT_EQ(ReadFontFamilyName(u""), CString());
}

TEST(IconFreeTypeOutlineTest, FileThatIsNotAFontCannotBeRead) {
  const TemporaryFolder folder("zv-icons");
  folder.Write("fake.ttf", "not a font at all");
  GlyphOutline outline;
  // False means the file could not be read. A readable font without the character gives true and
  // an empty outline, as the next test shows.
  EXPECT_FALSE(CFreeTypeOutlineSource().GetCharacterOutline(folder.PathOf("fake.ttf"), U'a', 240, kBox, outline));
  EXPECT_FALSE(CFreeTypeFont(folder.PathOf("fake.ttf")).IsOpen());
}

TEST(IconFreeTypeOutlineTest, CharacterTheFontLacksHasNoOutline) {
  GlyphOutline outline;
  ASSERT_TRUE(CFreeTypeOutlineSource().GetCharacterOutline(kFontAwesome, U'a', 240, kBox, outline));
  EXPECT_TRUE(outline.IsEmpty());
  ASSERT_TRUE(CFreeTypeOutlineSource().GetCharacterOutline(kFontAwesome, 0, 240, kBox, outline));
  EXPECT_TRUE(outline.IsEmpty());
}

TEST(IconFreeTypeOutlineTest, OutlineIsTypedLikeAPathOfClosedFigures) {
  const GlyphOutline outline = CFreeTypeFont(kFontAwesome).GetCharacterOutline(0xF015, 240, kBox);
  ASSERT_FALSE(outline.IsEmpty());
  ASSERT_EQ(outline.points.size(), outline.types.size());
  EXPECT_EQ(outline.types.front(), PathPointTypeStart);
  EXPECT_TRUE(outline.types.back() & PathPointTypeCloseSubpath);
  int figures = 0;
  // Counts the Bezier points in a row. Each cubic curve adds two control points and an end point,
  // so a finished run must be a multiple of three.
  std::size_t bezierRun = 0;
  for (std::size_t i = 0; i < outline.types.size(); ++i) {
    const BYTE type = LowBits(outline.types[i]);
    ASSERT_TRUE(type == PathPointTypeStart || type == PathPointTypeLine || type == PathPointTypeBezier);
    if (type == PathPointTypeBezier) {
      ++bezierRun;
    } else {
      EXPECT_EQ(bezierRun % 3, 0u) << "at point " << i;
      bezierRun = 0;
    }
    if (type == PathPointTypeStart) {
      ++figures;
      // The figure before this one is closed at its last point.
      if (i > 0) {
        EXPECT_TRUE(outline.types[i - 1] & PathPointTypeCloseSubpath);
      }
    }
  }
  // A run that reaches the end of the outline is not followed by another kind of point, so it is
  // checked here.
  EXPECT_EQ(bezierRun % 3, 0u);
  EXPECT_EQ(figures, 2);
}

TEST(IconFreeTypeOutlineTest, OutlineIsCentredInTheBoxWithYPointingDown) {
  const GlyphOutline outline = CFreeTypeFont(kFontAwesome).GetCharacterOutline(0xF015, 240, kBox);
  ASSERT_FALSE(outline.IsEmpty());
  // The results are iterators into the outline's points, so the outline has to stay alive while
  // they are used.
  const auto [left, right] = std::minmax_element(outline.points.begin(), outline.points.end(),
                                                 [](const auto& a, const auto& b) { return a.x < b.x; });
  const auto [top, bottom] = std::minmax_element(outline.points.begin(), outline.points.end(),
                                                 [](const auto& a, const auto& b) { return a.y < b.y; });
  // The glyph is about an em wide and lies around the middle of the box.
  EXPECT_NEAR((left->x + right->x) / 2, 500, 30);
  EXPECT_NEAR((top->y + bottom->y) / 2, 500, 60);
  EXPECT_GT(right->x - left->x, 200);
  // The em is 240, so a glyph of nearly that width shows that the em size sets the scale and not
  // the box of 1000.
  EXPECT_LT(right->x - left->x, 240);
  // The ridge of the roof is the topmost point: a small y, in the middle.
  EXPECT_NEAR(top->x, 500, 5);
}

TEST(IconFreeTypeOutlineTest, OutlineGrowsWithTheEmSize) {
  const CFreeTypeFont font(kDejaVuSans);
  const GlyphOutline small = font.GetCharacterOutline(U'H', 100, kBox);
  const GlyphOutline large = font.GetCharacterOutline(U'H', 200, kBox);
  ASSERT_EQ(small.points.size(), large.points.size());
  ASSERT_GE(small.points.size(), 4u);
  // "H" is made of straight lines only, closed without repeating the start point.
  for (const BYTE type : small.types) EXPECT_NE(LowBits(type), PathPointTypeBezier);
  EXPECT_NE(small.points.back(), small.points.front());
  // Centring moves all points of a glyph by the same amount, so the difference between two points
  // depends on the scale alone.
  const double smallWidth = small.points[1].x - small.points[0].x;
  const double largeWidth = large.points[1].x - large.points[0].x;
  // The narrow tolerance holds only if points are not rounded to whole pixels at either size.
  EXPECT_NEAR(largeWidth, 2 * smallWidth, 1e-6);
}

TEST(IconFreeTypeOutlineTest, QuadraticCurvesBecomeCubicOnesOnTheSameCurve) {
  // "O" of a TrueType font is drawn with quadratic curves only.
  const GlyphOutline outline = CFreeTypeFont(kDejaVuSans).GetCharacterOutline(U'O', 1000, kBox);
  ASSERT_FALSE(outline.IsEmpty());
  std::size_t i = 1;
  int checked = 0;
  while (i + 2 < outline.points.size()) {
    // Looks for the first control point of a run of curves, where the point before it is the start
    // of the curve. The later curves of the same run follow a Bezier point and are skipped.
    if (LowBits(outline.types[i]) != PathPointTypeBezier || LowBits(outline.types[i - 1]) == PathPointTypeBezier) {
      ++i;
      continue;
    }
    // A raised quadratic has both control points two thirds of the way to one shared point.
    const GlyphOutlinePoint& p0 = outline.points[i - 1];
    const GlyphOutlinePoint& c1 = outline.points[i];
    const GlyphOutlinePoint& c2 = outline.points[i + 1];
    const GlyphOutlinePoint& p3 = outline.points[i + 2];
    // Undoes the raising from each end: a control point two thirds of the way to the shared point,
    // times 1.5, gives that point. From 0 towards 30 the control lies at 20, and 20 * 1.5 = 30.
    const double qx1 = p0.x + (c1.x - p0.x) * 1.5, qy1 = p0.y + (c1.y - p0.y) * 1.5;
    const double qx2 = p3.x + (c2.x - p3.x) * 1.5, qy2 = p3.y + (c2.y - p3.y) * 1.5;
    EXPECT_NEAR(qx1, qx2, 1e-6);
    EXPECT_NEAR(qy1, qy2, 1e-6);
    ++checked;
    i += 3;
  }
  // Without this the test would also pass if no curve had been found.
  EXPECT_GT(checked, 0);
}

}  // namespace
