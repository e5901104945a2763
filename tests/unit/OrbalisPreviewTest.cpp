/*
 * Draws the extension's preview onto a white canvas and checks the outcome by single pixels, pixel
 * counts and whole bars. DrawPreview takes the object, a box and the page size, and hands back the
 * canvas to look at. The figure is a circle as wide as the shorter side of the box, set in its top
 * left corner, with three bars centred on it. Tests that count bar pixels first switch the icon
 * colour to red, because the default icon colour is the same white as the page. The later tests
 * call Draw directly to check the selected pen and brush and missing arguments.
 */
#include <gtest/gtest.h>

#include <climits>

#include "orbalis/CZelvoraExtension.h"
#include "tests/unit/PreviewCanvas.h"

namespace {

// The colours of a new object.
constexpr COLORREF kBackColor = 0x424242;
constexpr COLORREF kIconColor = 0xFFFFFF;

// Moves a rectangle without changing its size, so that expected positions can be written for a box
// at the origin.
RECT Shift(RECT rect, int dx, int dy) { return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy}; }

struct BoxOffset {
  int dx;
  int dy;
};

// Runs the same pixel checks for several positions of the box.
class OrbalisPreviewPlacementTest : public ::testing::TestWithParam<BoxOffset> {};

TEST_P(OrbalisPreviewPlacementTest, DrawsACircleInTheBoxCornerWithThreeCentredBars) {
  const BoxOffset offset = GetParam();
  orbalis::CZelvoraExtension extension;
  const RECT box = Shift(RECT{0, 0, 100, 60}, offset.dx, offset.dy);
  // The page ends exactly where the box does: shifted by (10, 5) it measures 110 by 65, so the
  // shifted figure still fits.
  const PreviewCanvas canvas = DrawPreview(extension, box, box.right, box.bottom);

  const COLORREF back = kBackColor;
  // Takes coordinates relative to the corner of the box, so the checks below hold for each offset.
  auto at = [&](int x, int y) { return canvas.PixelAt(x + offset.dx, y + offset.dy); };
  // The circle fills the square (0, 0, 60, 60) and nothing beyond it.
  EXPECT_EQ(at(0, 30), back);
  // Right and bottom edges are exclusive, so column 59 is the last one the circle touches and
  // column 60 is already page.
  EXPECT_EQ(at(59, 30), back);
  EXPECT_EQ(at(30, 0), back);
  EXPECT_EQ(at(30, 59), back);
  EXPECT_EQ(at(60, 30), PreviewCanvas::kWhite);
  // Corners of the square lie outside the circle: (1, 1) is about 40 pixels from the centre, and
  // the radius is 30. A filled square would fail here.
  EXPECT_EQ(at(1, 1), PreviewCanvas::kWhite);
  EXPECT_EQ(at(58, 58), PreviewCanvas::kWhite);
  EXPECT_EQ(at(99, 59), PreviewCanvas::kWhite);

  // The icon size is 24, so the bars start at (60 - 24) / 2 = 18 and end at 42. Each is 24 / 5 = 4
  // high in whole pixels, with a gap of the same height, which puts the tops at 18, 26 and 34.
  for (const RECT& bar : {RECT{18, 18, 42, 22}, RECT{18, 26, 42, 30}, RECT{18, 34, 42, 38}})
    EXPECT_TRUE(HasBar(canvas, Shift(bar, offset.dx, offset.dy), kIconColor, back));
}

// The second offset uses different values for x and y, so ignoring the corner of the box or mixing
// up the axes would fail.
INSTANTIATE_TEST_SUITE_P(AtTheOriginAndShifted, OrbalisPreviewPlacementTest,
                         ::testing::Values(BoxOffset{0, 0}, BoxOffset{10, 5}));

TEST(OrbalisPreviewTest, PaintsExactlyTheThreeBarsInTheIconColour) {
  orbalis::CZelvoraExtension extension;
  extension.iconColor = kRed;
  const PreviewCanvas canvas = DrawPreview(extension, RECT{0, 0, 100, 60}, 100, 60);
  // An exact count also rules out stray red pixels, such as an outline around the bars.
  EXPECT_EQ(canvas.CountPixels(kRed), 3 * 24 * 4);
}

TEST(OrbalisPreviewTest, DrawsNoBarsWhenTheIconIsTooSmallForABarHeight) {
  orbalis::CZelvoraExtension extension;
  extension.iconColor = kRed;
  // A fifth of 4 is 0 in whole pixels, so the bars vanish while the circle is still drawn.
  extension.iconSize = 4;
  const PreviewCanvas canvas = DrawPreview(extension, RECT{0, 0, 100, 60}, 100, 60);
  EXPECT_EQ(canvas.CountPixels(kRed), 0);
  EXPECT_EQ(canvas.PixelAt(30, 30), kBackColor);
}

TEST(OrbalisPreviewTest, ZeroWidthBoxDrawsNoCircleButStillTheBarsAroundItsCorner) {
  orbalis::CZelvoraExtension extension;
  extension.iconColor = kRed;
  const PreviewCanvas canvas = DrawPreview(extension, RECT{50, 40, 50, 100}, 100, 100);
  EXPECT_EQ(canvas.CountPixels(kBackColor), 0);
  EXPECT_EQ(canvas.CountPixels(kRed), 3 * 24 * 4);
  // With a diameter of 0 the bars start (0 - 24) / 2 = -12 from the corner (50, 40), that is at
  // (38, 28).
  for (const RECT& bar : {RECT{38, 28, 62, 32}, RECT{38, 36, 62, 40}, RECT{38, 44, 62, 48}})
    EXPECT_TRUE(HasBar(canvas, bar, kRed, PreviewCanvas::kWhite));
}

TEST(OrbalisPreviewTest, IconWiderThanTheCircleStartsLeftOfItTruncatingTheHalf) {
  orbalis::CZelvoraExtension extension;
  extension.iconColor = kRed;
  extension.iconSize = 31;  // (20 - 31) / 2 is -5, bars 6 high
  const PreviewCanvas canvas = DrawPreview(extension, RECT{0, 0, 100, 20}, 100, 20);
  // The bars cover rows -5 to 0, 7 to 12 and 19 to 24, of which the page shows rows 0, 7 to 12 and
  // 19. Rounding the half down to -6 instead would leave row 0 without red. The right edge is -5 +
  // 31 = 26, exclusive.
  EXPECT_EQ(canvas.PixelAt(0, 0), kRed);
  EXPECT_NE(canvas.PixelAt(0, 1), kRed);
  EXPECT_EQ(canvas.PixelAt(0, 7), kRed);
  EXPECT_EQ(canvas.PixelAt(0, 12), kRed);
  EXPECT_NE(canvas.PixelAt(0, 13), kRed);
  EXPECT_EQ(canvas.PixelAt(25, 7), kRed);
  EXPECT_EQ(canvas.PixelAt(26, 7), PreviewCanvas::kWhite);
  EXPECT_EQ(canvas.PixelAt(10, 19), kRed);
}

// Stored settings can hold any number: the geometry bends, nothing overflows.
TEST(OrbalisPreviewTest, ExtremeIconSizesCoverThePageOrDrawNoBars) {
  orbalis::CZelvoraExtension extension;
  extension.iconColor = kRed;
  extension.iconSize = INT_MAX;  // the second bar spans far beyond the page on every side
  EXPECT_EQ(DrawPreview(extension, RECT{0, 0, 100, 60}, 100, 60).CountPixels(kRed), 100 * 60);
  // Taking INT_MIN from the diameter 60 does not fit in an int, so the position needs wider
  // arithmetic. Nothing is painted for the bars, but the circle is unaffected.
  extension.iconSize = INT_MIN;  // bars of negative height
  const PreviewCanvas canvas = DrawPreview(extension, RECT{0, 0, 100, 60}, 100, 60);
  EXPECT_EQ(canvas.CountPixels(kRed), 0);
  EXPECT_EQ(canvas.PixelAt(30, 30), kBackColor);
}

TEST(OrbalisPreviewTest, LeavesThePenAndBrushThatWereSelectedBefore) {
  orbalis::CZelvoraExtension extension;
  const CPen pen{PS_SOLID, 3, RGB(1, 2, 3)};
  const CBrush brush = CBrush::Solid(RGB(4, 5, 6));
  const RECT box{0, 0, 100, 60};
  PreviewCanvas canvas(100, 60);
  // The pen and brush are compared inside the callback, while the device context is still in use,
  // and right after Draw, so that nothing else can have changed them.
  canvas.Draw([&](CDeviceContext& dc) {
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    extension.Draw(&dc, &box);
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentBrush(), brush);
  });
}

TEST(OrbalisPreviewTest, IgnoresAMissingDeviceContextOrBox) {
  orbalis::CZelvoraExtension extension;
  const RECT box{0, 0, 100, 60};
  // There is no canvas to look at in this call; it passes if it returns. The missing box is
  // checked afterwards by a page that is still entirely white.
  extension.Draw(nullptr, &box);
  PreviewCanvas canvas(100, 60);
  canvas.Draw([&](CDeviceContext& dc) { extension.Draw(&dc, nullptr); });
  EXPECT_EQ(canvas.CountPixels(PreviewCanvas::kWhite), 100 * 60);
}

TEST(OrbalisPreviewTest, MinimumSizeIsTenByTen) {
  orbalis::CZelvoraExtension extension;
  int width = 0;
  int height = 0;
  extension.GetMinimumSize(width, height);
  EXPECT_EQ(width, 10);
  EXPECT_EQ(height, 10);
}

}  // namespace
