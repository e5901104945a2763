/*
 * Checks how a glyph's outline becomes SVG path data with a view box, in three layers:
 * WriteSvgPathData on hand-made points, MakeIconSVGPath over a source that returns a fixed
 * outline, and the extension's GetIconSVGPath with installed fonts. The middle layer pins the
 * placing, where points are rounded, moved towards the corner and centred in the em box. Width and
 * height are passed by reference and stay as they were when nothing is drawn, so tests preset them
 * with telling values.
 */
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/IconSvgPath.h"
#include "orbalis/icons/SvgPathData.h"

#include <gtest/gtest.h>

#include "InstalledFonts.h"
#include "tests/support/TemporaryFolder.h"

namespace {

struct Point {
  double x;
  double y;
  BYTE type;
};

GlyphOutline OutlineOf(std::initializer_list<Point> points) {
  GlyphOutline outline;
  for (const Point& point : points) outline.Add(point.x, point.y, point.type);
  return outline;
}

// GDI+ path point types. The low three bits tell start, line or curve, and the close flag is a
// separate bit, so one byte can hold both, as in kLine | kClose.
constexpr BYTE kStart = PathPointTypeStart;
constexpr BYTE kLine = PathPointTypeLine;
constexpr BYTE kBezier = PathPointTypeBezier;
constexpr BYTE kClose = PathPointTypeCloseSubpath;

// An outline source that answers with a fixed outline and remembers what it was asked.
class FixedOutlineSource : public CGlyphOutlineSource {
 public:
  explicit FixedOutlineSource(GlyphOutline outline, bool readable = true)
      : outline_(std::move(outline)), readable_(readable) {}

  bool GetCharacterOutline(const CString& fontFile, char32_t code, int emSize, const GlyphLayoutBox& box,
                           GlyphOutline& outline) const override {
    askedFontFile = fontFile;
    askedCode = code;
    askedEmSize = emSize;
    askedBox = box;
    // The request is recorded before this refusal, and the caller's outline is left untouched.
    if (!readable_) return false;
    outline = outline_;
    return true;
  }

  // Mutable because the overridden method is const but has to record its arguments.
  mutable CString askedFontFile;
  mutable char32_t askedCode = 0;
  mutable int askedEmSize = 0;
  mutable GlyphLayoutBox askedBox;

 private:
  GlyphOutline outline_;
  bool readable_;
};

// A drawing does not give -1, so a value still at -1 shows that the size was not written.
struct ViewBox {
  int width = -1;
  int height = -1;
};

std::string PathOf(const CGlyphOutlineSource& source, int emSize, ViewBox& box) {
  return MakeIconSVGPath(source, u"font.ttf", 0xF015, emSize, box.width, box.height).ToUtf8();
}

TEST(IconSvgPathTest, PathDataClosesFiguresWithLinesAndAtTheNextStart) {
  const GlyphOutline outline = OutlineOf({{40, 0, kStart},
                                          {80, 0, kLine},
                                          {80, 40, kLine | kClose},
                                          {10, 10, kStart},
                                          {10, 20, kBezier},
                                          {20, 30, kBezier},
                                          {30, 30, kBezier}});
  // The comparison is exact, so the two spaces after the Z belong to the expected output. The
  // second figure has no close flag and gets no Z.
  EXPECT_EQ(WriteSvgPathData(outline).ToUtf8(), "M40 0 L80 0 L80 40Z  M10 10 C10 20, 20 30, 30 30");
}

TEST(IconSvgPathTest, PathDataClosesAFigureEndingInACurveOnlyWhenTheNextStarts) {
  const GlyphOutline outline = OutlineOf(
      {{0, 0, kStart}, {1, 2, kBezier}, {3, 4, kBezier}, {5, 6, kBezier | kClose}, {7, 8, kStart}, {9, 9, kLine}});
  // The close flag on a curve's last point writes nothing at the curve itself; the Z appears just
  // before the next M.
  EXPECT_EQ(WriteSvgPathData(outline).ToUtf8(), "M0 0 C1 2, 3 4, 5 6 Z M7 8 L9 9");
}

TEST(IconSvgPathTest, PathDataIgnoresMarkerBitsAndSkipsUnknownTypes) {
  // The bits 0x10 and 0x20 do not change a point's type. Type 0x02 is neither start, line nor
  // curve, so 5 5 is left out, and only a separator remains of it: hence two spaces before L1 1.
  const GlyphOutline outline =
      OutlineOf({{0, 0, kStart | 0x20}, {5, 5, 0x02}, {1, 1, kLine | 0x10}, {2, 2, kLine | kClose | 0x30}});
  EXPECT_EQ(WriteSvgPathData(outline).ToUtf8(), "M0 0  L1 1 L2 2Z ");
}

TEST(IconSvgPathTest, PathDataRoundsHalvesAwayFromZero) {
  // Rounding halves to even would give 2, -2 and 0 for 2.5, -2.5 and -0.5, where 3, -3 and -1 are
  // expected.
  const GlyphOutline outline = OutlineOf({{2.5, -2.5, kStart}, {0.49, -0.5, kLine}, {-1.5, 1.4999, kLine}});
  EXPECT_EQ(WriteSvgPathData(outline).ToUtf8(), "M3 -3 L0 -1 L-2 1");
}

TEST(IconSvgPathTest, PathDataDropsACurveCutShortByTheEnd) {
  // A curve takes three points. With only two left none of it is written, apart from the space
  // after M0 0.
  const GlyphOutline outline = OutlineOf({{0, 0, kStart}, {1, 1, kBezier}, {2, 2, kBezier}});
  EXPECT_EQ(WriteSvgPathData(outline).ToUtf8(), "M0 0 ");
  EXPECT_EQ(WriteSvgPathData(GlyphOutline()).ToUtf8(), "");
}

TEST(IconSvgPathTest, SmallGlyphIsMovedToTheCornerAndCentredInTheEmBox) {
  // The glyph is 40 by 60. Its corner (500, 500) moves to the origin, then it shifts by (160 - 40)
  // / 2 = 60 and (160 - 60) / 2 = 50, so x 540 becomes 100 and y 560 becomes 110.
  const FixedOutlineSource source(
      OutlineOf({{500, 500, kStart}, {540, 500, kLine}, {540, 560, kLine}, {500, 560, kLine | kClose}}));
  ViewBox box;
  EXPECT_EQ(PathOf(source, 160, box), "M60 50 L100 50 L100 110 L60 110Z ");
  EXPECT_EQ(box.width, 160);
  EXPECT_EQ(box.height, 160);
  EXPECT_EQ(source.askedEmSize, 160);
  EXPECT_EQ(source.askedCode, 0xF015u);
  EXPECT_EQ(source.askedFontFile, CString(u"font.ttf"));
  EXPECT_EQ(source.askedBox.width, 1000);
  EXPECT_EQ(source.askedBox.height, 1000);
}

TEST(IconSvgPathTest, GlyphWiderThanTheEmKeepsItsPlace) {
  // At 300 the width exceeds the em of 160, so neither axis is centred; the height of 100 would
  // otherwise have moved the glyph down by 30. The view box takes the larger of em and glyph on
  // each axis.
  const FixedOutlineSource source(OutlineOf({{100, 400, kStart}, {400, 400, kLine}, {400, 500, kLine | kClose}}));
  ViewBox box;
  EXPECT_EQ(PathOf(source, 160, box), "M0 0 L300 0 L300 100Z ");
  EXPECT_EQ(box.width, 300);
  EXPECT_EQ(box.height, 160);
}

TEST(IconSvgPathTest, NarrowGlyphTallerThanTheEmRisesAboveTheBox) {
  // The width of 100 is below the em, so both axes are centred: x by (160 - 100) / 2 = 30 and y by
  // (160 - 200) / 2 = -20.
  const FixedOutlineSource source(OutlineOf({{0, 0, kStart}, {100, 0, kLine}, {100, 200, kLine | kClose}}));
  ViewBox box;
  EXPECT_EQ(PathOf(source, 160, box), "M30 -20 L130 -20 L130 180Z ");
  EXPECT_EQ(box.width, 160);
  EXPECT_EQ(box.height, 200);
}

TEST(IconSvgPathTest, HalfUnitOffsetsAndSourceFractionsAreRounded) {
  // 500.4 rounds to 500 before the move; the width 41 leaves a half unit to each side.
  const FixedOutlineSource source(OutlineOf({{500.4, 500.5, kStart}, {541, 500.5, kLine}, {541, 541, kLine | kClose}}));
  ViewBox box;
  // The edges 0 + 59.5 and 41 + 59.5 round to 60 and 101. Vertically 500.5 rounds to 501, which
  // leaves a height of 40 and a whole offset of 60.
  EXPECT_EQ(PathOf(source, 160, box), "M60 60 L101 60 L101 100Z ");
}

TEST(IconSvgPathTest, GlyphLaidOutBeyondTheBoxMovesByTheBoxSizeOnly) {
  // The move to the corner is capped at the layout box's 1000. So x becomes 1200 - 1000 + 60 = 260
  // and y becomes 1100 - 1000 + 60 = 160.
  const FixedOutlineSource source(OutlineOf({{1200, 1100, kStart}, {1240, 1100, kLine}, {1240, 1140, kLine | kClose}}));
  ViewBox box;
  EXPECT_EQ(PathOf(source, 160, box), "M260 160 L300 160 L300 200Z ");
  EXPECT_EQ(box.width, 160);
  EXPECT_EQ(box.height, 160);
}

TEST(IconSvgPathTest, NoOutlineLeavesTheViewBoxAlone) {
  // A readable but empty outline and a refused one end alike, with an empty path and these sizes
  // kept.
  ViewBox box{7, 9};
  EXPECT_EQ(PathOf(FixedOutlineSource(GlyphOutline()), 160, box), "");
  EXPECT_EQ(PathOf(FixedOutlineSource(OutlineOf({{0, 0, kStart}}), false), 160, box), "");
  EXPECT_EQ(box.width, 7);
  EXPECT_EQ(box.height, 9);
}

class IconSvgPathFontTest : public ::testing::Test {
 protected:
  IconSvgPathFontTest() {
    extension.fontAwesomeFolder = FontAwesomeFolder();
    extension.iconSize = 24;
  }
  // Hides the free PathOf inside the fixture's tests. This one runs the whole way from an icon's
  // name through the extension's settings to the path.
  std::string PathOf(const CString& identifier, ViewBox& box) const {
    return extension.GetIconSVGPath(identifier, box.width, box.height).ToUtf8();
  }
  orbalis::CZelvoraExtension extension;
  const TemporaryFolder library{"zv-icons"};
};

TEST_F(IconSvgPathFontTest, FontAwesomeHomeIsAnOutlineInAtLeastTheEmBox) {
  ViewBox box;
  const std::string path = PathOf(u"home", box);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.substr(0, 1), "M");
  EXPECT_NE(path.find('L'), std::string::npos);
  // Icon size 24 gives an em box of 240. A larger glyph may widen the box, hence a lower bound.
  EXPECT_GE(box.width, 240);
  EXPECT_GE(box.height, 240);
}

TEST_F(IconSvgPathFontTest, FontAwesomeWithAnUnknownNameDrawsNothing) {
  ViewBox box{5, 6};
  EXPECT_EQ(PathOf(u"no-such-icon", box), "");
  // Names are matched with their case, so "HOME" does not find "home".
  EXPECT_EQ(PathOf(u"HOME", box), "");
  EXPECT_EQ(box.width, 5);
  EXPECT_EQ(box.height, 6);
}

TEST_F(IconSvgPathFontTest, IconSizeSetsTheEmBox) {
  extension.iconSize = 16;
  ViewBox small;
  ASSERT_FALSE(PathOf(u"circle", small).empty());
  EXPECT_EQ(small.width, 160);
  EXPECT_EQ(small.height, 160);
  extension.iconSize = 0;
  ViewBox none;
  EXPECT_EQ(PathOf(u"circle", none), "");
  EXPECT_EQ(none.width, -1);
}

TEST_F(IconSvgPathFontTest, LibraryFamilyDrawsTheCodeOfItsMapOrTheFallbackGlyph) {
  library.CopyIn(kFontAwesomeFontFile, "Awesome Copy/copy.ttf");
  library.Write("Awesome Copy/map.json", R"({"icons": {"f015": {"name": "house"}}})");
  extension.fontLibraryFolder = library.Folder();
  ViewBox awesomeBox;
  // Both reference paths must be drawn before iconFontFamily changes, since later names are looked
  // up in the copy's map. The copy is the same font file, so equal codes give equal paths.
  const std::string home = PathOf(u"home", awesomeBox);
  const std::string angles = PathOf(u"angle-double-left", awesomeBox);
  extension.iconFontFamily = u"Awesome Copy";
  ViewBox box;
  EXPECT_EQ(PathOf(u"house", box), home);
  // The map is searched case-sensitively here; a miss draws U+F100.
  EXPECT_EQ(PathOf(u"House", box), angles);
  EXPECT_EQ(PathOf(u"garage", box), angles);
}

TEST_F(IconSvgPathFontTest, MapCodeAboveTheBasicPlaneReachesTheOutline) {
  library.CopyIn(kDejaVuSansFontFile, "Letters/DejaVuSans.ttf");
  // U+1D538 is in the font, U+D538 (its low 16 bits) is not.
  library.Write("Letters/map.json", R"({"icons": {"1d538": {"name": "double-a"}, "d538": {"name": "low"}}})");
  extension.fontLibraryFolder = library.Folder();
  extension.iconFontFamily = u"Letters";
  ViewBox box;
  // Code 0x1D538 cut to 16 bits would be 0xD538. As that one draws nothing, a path for "double-a"
  // shows that the full code arrived.
  EXPECT_EQ(PathOf(u"low", box), "");
  EXPECT_FALSE(PathOf(u"double-a", box).empty());
}

TEST_F(IconSvgPathFontTest, FamilyWithoutFontFileDrawsNothing) {
  // Nothing is written to the library in this test, so the family has no font file to draw from.
  extension.fontLibraryFolder = library.Folder();
  extension.iconFontFamily = u"Material Icons";
  ViewBox box{1, 2};
  EXPECT_EQ(PathOf(u"home", box), "");
  EXPECT_EQ(box.width, 1);
}

}  // namespace
