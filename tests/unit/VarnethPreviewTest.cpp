#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/CScreen.h"
#include "tests/unit/PreviewCanvas.h"
#include "varneth/CZelvoraExtension.h"

namespace {

// The colours of a new object.
constexpr COLORREF kButtonBackColor = 0x424242;
constexpr COLORREF kIconColor = 0xFFFFFF;

// The button takes the 60 px of the box height, pixels 0 to 59. An icon of 24 centred on 30 spans
// 18 to 42; the bars are 4 px high and start 8 px apart, at 18, 26 and 34. The right and bottom of
// a RECT are exclusive.
TEST(VarnethPreviewTest, DrawsASquareButtonInTheBoxCornerWithThreeCentredBars) {
  varneth::CZelvoraExtension extension;
  const PreviewCanvas canvas = DrawPreview(extension, RECT{0, 0, 100, 60}, 100, 60);

  const COLORREF back = kButtonBackColor;
  // Without a border the outline is in the button colour, right into the corners.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{59, 0}, std::pair{0, 59}, std::pair{59, 59}, std::pair{30, 5}})
    EXPECT_EQ(canvas.PixelAt(x, y), back) << x << ", " << y;
  EXPECT_EQ(canvas.PixelAt(60, 0), PreviewCanvas::kWhite);
  EXPECT_EQ(canvas.PixelAt(60, 59), PreviewCanvas::kWhite);

  for (const RECT& bar : {RECT{18, 18, 42, 22}, RECT{18, 26, 42, 30}, RECT{18, 34, 42, 38}})
    EXPECT_TRUE(HasBar(canvas, bar, kIconColor, back));
}

// The corner circle has its centre at 10, 10. The middle of pixel 2, 2 lies 7.5 * 1.41 = 10.6 away
// and stays white; that of pixel 3, 3 lies 9.2 away and is filled. The straight edges start at 10.
TEST(VarnethPreviewTest, RoundsTheCornersByTheBorderRadius) {
  varneth::CZelvoraExtension extension;
  extension.borderRadius = 10;
  const PreviewCanvas canvas = DrawPreview(extension, RECT{0, 0, 100, 60}, 100, 60);
  const COLORREF back = kButtonBackColor;
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{2, 2}, std::pair{57, 2}, std::pair{2, 57}, std::pair{59, 59}})
    EXPECT_EQ(canvas.PixelAt(x, y), PreviewCanvas::kWhite) << x << ", " << y;
  for (const auto& [x, y] : {std::pair{3, 3}, std::pair{10, 0}, std::pair{0, 10}, std::pair{59, 30}, std::pair{30, 59}})
    EXPECT_EQ(canvas.PixelAt(x, y), back) << x << ", " << y;
}

// A border of 3 fills columns 0 to 2 and 57 to 59 and leaves 3 to 56 to the button colour. Column
// 60 stays white, so the border adds nothing to the outer size.
TEST(VarnethPreviewTest, DrawsTheBorderInsideTheButtonSquare) {
  varneth::CZelvoraExtension extension;
  extension.borderWidth = 3;
  extension.borderColor = kRed;
  extension.buttonBackColor = kGreen;
  const PreviewCanvas canvas = DrawPreview(extension, RECT{0, 0, 100, 60}, 100, 60);
  for (int x : {0, 2, 57, 59}) EXPECT_EQ(canvas.PixelAt(x, 30), kRed) << x;
  for (int x : {3, 56}) EXPECT_EQ(canvas.PixelAt(x, 30), kGreen) << x;
  EXPECT_EQ(canvas.PixelAt(60, 30), PreviewCanvas::kWhite);
  EXPECT_EQ(canvas.PixelAt(30, 0), kRed);
  EXPECT_EQ(canvas.PixelAt(30, 3), kGreen);
}

TEST(VarnethPreviewTest, DrawsNoBarsWhenTheIconIsTooSmallForABarHeight) {
  varneth::CZelvoraExtension extension;
  extension.iconColor = kRed;
  extension.buttonIconSize = 4;
  const PreviewCanvas canvas = DrawPreview(extension, RECT{0, 0, 100, 60}, 100, 60);
  EXPECT_EQ(canvas.CountPixels(kRed), 0);
}

TEST(VarnethPreviewTest, ZeroWidthBoxDrawsNoButtonButStillTheBarsAroundItsCorner) {
  varneth::CZelvoraExtension extension;
  extension.iconColor = kRed;
  // With no width the square has side 0 despite the height of 60, and its centre is the corner 50,
  // 40. The icon still reaches 12 px to each side, so the bars run from 38 to 62 and start at 28,
  // partly outside the box.
  const PreviewCanvas canvas = DrawPreview(extension, RECT{50, 40, 50, 100}, 100, 100);
  EXPECT_EQ(canvas.CountPixels(kButtonBackColor), 0);
  EXPECT_EQ(canvas.CountPixels(kRed), 3 * 24 * 4);
  for (const RECT& bar : {RECT{38, 28, 62, 32}, RECT{38, 36, 62, 40}, RECT{38, 44, 62, 48}})
    EXPECT_TRUE(HasBar(canvas, bar, kRed, PreviewCanvas::kWhite));
}

TEST(VarnethPreviewTest, LeavesThePenAndBrushThatWereSelectedBefore) {
  varneth::CZelvoraExtension extension;
  extension.borderWidth = 2;
  const CPen pen{PS_NULL, 0, RGB(1, 2, 3)};
  const CBrush brush{true, RGB(4, 5, 6)};
  const RECT box{0, 0, 100, 60};
  PreviewCanvas canvas(100, 60);
  canvas.Draw([&](CDeviceContext& dc) {
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    extension.Draw(&dc, &box);
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentBrush(), brush);
  });
}

// Checks the fixed width of 10 on the way. EXPECT is needed here, because ASSERT returns without a
// value and does not compile in a function that returns int.
int MinimumHeight(varneth::CZelvoraExtension& extension) {
  int width = 0;
  int height = 0;
  extension.GetMinimumSize(width, height);
  EXPECT_EQ(width, 10);
  return height;
}

TEST(VarnethPreviewTest, MinimumHeightGrowsByTheVerticalPadding) {
  varneth::CZelvoraExtension extension;
  const int plain = MinimumHeight(extension);
  EXPECT_GT(plain, 0);
  extension.paddingTop = 5;
  extension.paddingBottom = 7;
  EXPECT_EQ(MinimumHeight(extension), plain + 12);
}

// A negative height asks for the em height, as in a Windows LOGFONT, while cy is the height of the
// whole cell.
int CaptionCellHeight(const CString& face, int emPixels) {
  CFontDescription font;
  font.faceName = face;
  font.height = -emPixels;
  return CScreen::GetTextExtent(u"XYxy", font).cy;
}

// At 96 dots per inch a point is 4/3 pixel, rounded to the nearest: 10 pt is 13 px, 11 pt is
// 14.67 and so 15 px.
TEST(VarnethPreviewTest, MinimumHeightIsTheCaptionFontsCellRoundedToWholePixels) {
  ASSERT_EQ(CScreen::GetLogicalDpi(), 96);
  varneth::CZelvoraExtension extension;
  extension.fontName = u"Arial";
  extension.fontSize = 10;
  EXPECT_EQ(MinimumHeight(extension), CaptionCellHeight(u"Arial", 13));
  extension.fontSize = 11;
  EXPECT_EQ(MinimumHeight(extension), CaptionCellHeight(u"Arial", 15));
  extension.fontSize = 40;
  EXPECT_GT(MinimumHeight(extension), CaptionCellHeight(u"Arial", 15));
}

// On a screen of 120 dots per inch 10 pt is 17 px, which laid out for 96 dots per inch is
// 13.6 and so 14 px.
TEST(VarnethPreviewTest, MinimumHeightRescalesTheCaptionSizeFromTheScreenTo96Dpi) {
  if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "needs to start its own application";
  // Without scaling, Qt reports the screen's own resolution instead of 96 at a larger ratio.
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  std::string platform = "offscreen:configfile=" ZV_FIXTURES_DIR "/offscreen-120dpi.json";
  // QGuiApplication keeps references to argc and argv, so these locals are declared before it and
  // outlive it. The texts are arrays and a std::string because argv needs writable characters.
  int argc = 3;
  char name[] = "test";
  char option[] = "-platform";
  char* argv[] = {name, option, platform.data(), nullptr};
  auto application = std::make_unique<QGuiApplication>(argc, argv);
  unsetenv("QT_ENABLE_HIGHDPI_SCALING");
  ASSERT_EQ(CScreen::GetLogicalDpi(), 120);

  varneth::CZelvoraExtension extension;
  extension.fontName = u"Arial";
  extension.fontSize = 10;
  EXPECT_EQ(MinimumHeight(extension), CaptionCellHeight(u"Arial", 14));
}

}  // namespace
