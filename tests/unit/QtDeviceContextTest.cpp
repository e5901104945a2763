/*
 * Draws figures through CQtDeviceContext and reads the pixels back to pin down which ones the
 * outline, the fill and the surroundings get. Most tests select a red pen and a green brush with
 * Select, draw on a white PreviewCanvas and compare a line of pixels, spelt as letters by Row,
 * with the expected string. Rectangles leave out their right and bottom edges, so 10 to 40 covers
 * pixels 10 to 39. The remaining tests cover the selection itself, a context without a usable
 * device and one on a painter that belongs to the caller.
 */
#include "platform/qt/CQtDeviceContext.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/unit/PreviewCanvas.h"

namespace {

// The colours along row y from x = first to x = last, one letter each: R, G, B, W(hite), ? other.
std::string Row(const PreviewCanvas& canvas, int y, int first, int last) {
  std::string row;
  for (int x = first; x <= last; ++x) {
    const COLORREF color = canvas.PixelAt(x, y);
    row += color == kRed                    ? 'R'
           : color == kGreen                ? 'G'
           : color == kBlue                 ? 'B'
           : color == PreviewCanvas::kWhite ? 'W'
                                            : '?';
  }
  return row;
}

// The fixed colours let a row be read directly: R is outline, G is fill and W is canvas left
// untouched.
void Select(CDeviceContext& dc, PenStyle style, int width) {
  dc.SelectPen(CPen{style, width, kRed});
  dc.SelectBrush(CBrush::Solid(kGreen));
}

TEST(QtDeviceContextTest, StartsWithABlackPenAndWhiteBrushAndHandsBackWhatWasSelected) {
  QImage image(10, 10, QImage::Format_RGB32);
  CQtDeviceContext dc(&image);
  EXPECT_EQ(dc.GetCurrentPen(), (CPen{PS_SOLID, 1, 0}));
  EXPECT_EQ(dc.GetCurrentBrush(), CBrush::Solid(0xFFFFFF));

  const CPen pen{PS_INSIDEFRAME, 4, kRed};
  const CBrush brush = CBrush::Solid(kGreen);
  // Selecting returns the object selected before, so a caller can put it back when done; the lines
  // below go through that round trip.
  const CPen firstPen = dc.SelectPen(pen);
  const CBrush firstBrush = dc.SelectBrush(brush);
  EXPECT_EQ(dc.GetCurrentPen(), pen);
  EXPECT_EQ(dc.GetCurrentBrush(), brush);
  EXPECT_EQ(dc.SelectPen(firstPen), pen);
  EXPECT_EQ(dc.SelectBrush(firstBrush), brush);
  EXPECT_EQ(dc.GetCurrentPen(), firstPen);
  EXPECT_EQ(dc.GetCurrentBrush(), firstBrush);
}

TEST(QtDeviceContextTest, InsideFramePenStaysWithinTheBoundsOfARectangle) {
  PreviewCanvas canvas(50, 50);
  canvas.Draw([](CDeviceContext& dc) {
    Select(dc, PS_INSIDEFRAME, 5);
    dc.Rectangle(RECT{10, 10, 40, 40});
  });
  // The 30 pixels from 10 to 39 split into 5 of pen, 20 of fill and 5 of pen. The row starts at 9
  // and ends at 40 to show one untouched pixel on either side.
  EXPECT_EQ(Row(canvas, 25, 9, 40), "W" + std::string(5, 'R') + std::string(20, 'G') + std::string(5, 'R') + "W");
  EXPECT_EQ(Row(canvas, 9, 9, 40), std::string(32, 'W'));
  // Row 14 is the last of the five outline rows 10 to 14, so it is red throughout; row 15 is the
  // first to show the fill.
  EXPECT_EQ(Row(canvas, 14, 9, 40), "W" + std::string(30, 'R') + "W");
  EXPECT_EQ(Row(canvas, 15, 9, 40), "W" + std::string(5, 'R') + std::string(20, 'G') + std::string(5, 'R') + "W");
  EXPECT_EQ(Row(canvas, 39, 9, 40), "W" + std::string(30, 'R') + "W");
  EXPECT_EQ(Row(canvas, 40, 9, 40), std::string(32, 'W'));
}

TEST(QtDeviceContextTest, InsideFramePenStaysWithinTheBoundsOfAnEllipse) {
  PreviewCanvas canvas(70, 70);
  canvas.Draw([](CDeviceContext& dc) {
    Select(dc, PS_INSIDEFRAME, 4);
    dc.Ellipse(RECT{5, 5, 65, 65});
  });
  // Row 35 crosses the ellipse at its widest, where 5 to 64 gives 4 + 52 + 4 = 60 pixels.
  EXPECT_EQ(Row(canvas, 35, 4, 65), "W" + std::string(4, 'R') + std::string(52, 'G') + std::string(4, 'R') + "W");
  // The middle row says nothing about the top and bottom, so the whole canvas outside the bounds
  // is searched for stray pixels.
  int outside = 0;
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 70; ++x)
      if ((x < 5 || x >= 65 || y < 5 || y >= 65) && canvas.PixelAt(x, y) != PreviewCanvas::kWhite) ++outside;
  EXPECT_EQ(outside, 0);
}

TEST(QtDeviceContextTest, EllipseFillsItsBoundsWithoutTheRightAndBottomEdges) {
  PreviewCanvas canvas(70, 70);
  canvas.Draw([](CDeviceContext& dc) {
    // With pen and brush in one colour the ellipse is a single green area, and its extent can be
    // read without telling outline from fill.
    dc.SelectPen(CPen{PS_INSIDEFRAME, 1, kGreen});
    dc.SelectBrush(CBrush::Solid(kGreen));
    dc.Ellipse(RECT{0, 0, 60, 60});
  });
  EXPECT_EQ(Row(canvas, 30, 0, 60), std::string(60, 'G') + "W");
  EXPECT_EQ(canvas.PixelAt(30, 0), kGreen);
  EXPECT_EQ(canvas.PixelAt(30, 59), kGreen);
  EXPECT_EQ(canvas.PixelAt(30, 60), PreviewCanvas::kWhite);
  EXPECT_EQ(canvas.PixelAt(0, 0), PreviewCanvas::kWhite);
}

TEST(QtDeviceContextTest, PlainWidePenIsCentredOnTheEdgeAndReachesOutside) {
  PreviewCanvas canvas(50, 50);
  canvas.Draw([](CDeviceContext& dc) {
    Select(dc, PS_SOLID, 5);
    dc.Rectangle(RECT{10, 10, 40, 40});
  });
  // The pen is centred on the edge pixels 10 and 39: it covers 8 to 12 and 37 to 41, two pixels
  // beyond the bounds each way, and leaves 13 to 36, 24 pixels, for the fill.
  EXPECT_EQ(Row(canvas, 25, 7, 42), "W" + std::string(5, 'R') + std::string(24, 'G') + std::string(5, 'R') + "W");
}

TEST(QtDeviceContextTest, PenOfWidthZeroDrawsOnePixelWide) {
  PreviewCanvas canvas(30, 30);
  canvas.Draw([](CDeviceContext& dc) {
    Select(dc, PS_INSIDEFRAME, 0);
    dc.Rectangle(RECT{10, 10, 20, 20});
  });
  // The outline takes pixels 10 and 19, which leaves eight for the fill.
  EXPECT_EQ(Row(canvas, 15, 9, 20), "WR" + std::string(8, 'G') + "RW");
}

TEST(QtDeviceContextTest, NullPenLeavesTheFillOnePixelShortOnTheRightAndBottom) {
  PreviewCanvas canvas(30, 30);
  canvas.Draw([](CDeviceContext& dc) {
    Select(dc, PS_NULL, 1);
    dc.Rectangle(RECT{10, 10, 20, 20});
  });
  // The fill ends at pixel 18, so both 19, the last pixel inside the bounds, and 20, the first
  // outside, stay white.
  EXPECT_EQ(Row(canvas, 15, 9, 20), "W" + std::string(9, 'G') + "WW");
  EXPECT_EQ(canvas.PixelAt(15, 18), kGreen);
  EXPECT_EQ(canvas.PixelAt(15, 19), PreviewCanvas::kWhite);
}

TEST(QtDeviceContextTest, HollowBrushLeavesTheInsideUntouched) {
  PreviewCanvas canvas(30, 30);
  canvas.Draw([](CDeviceContext& dc) {
    dc.SelectPen(CPen{PS_INSIDEFRAME, 2, kRed});
    // The brush is hollow although it carries a colour; green showing up inside would mean that
    // the flag was ignored.
    dc.SelectBrush(CBrush{true, kGreen});
    dc.Rectangle(RECT{10, 10, 20, 20});
  });
  EXPECT_EQ(Row(canvas, 15, 9, 20), "WRR" + std::string(6, 'W') + "RRW");
}

TEST(QtDeviceContextTest, FiguresAcceptTheirCornersInEitherOrderAndEmptyOnesDrawNothing) {
  PreviewCanvas canvas(30, 30);
  canvas.Draw([](CDeviceContext& dc) {
    Select(dc, PS_INSIDEFRAME, 1);
    // Right and bottom come first here, yet the result must equal 10 to 20. The ellipse below has
    // no width and the rounded rectangle no height.
    dc.Rectangle(RECT{20, 20, 10, 10});
    dc.Ellipse(RECT{5, 5, 5, 25});
    dc.RoundRect(RECT{25, 0, 30, 0}, 4, 4);
  });
  EXPECT_EQ(Row(canvas, 15, 9, 20), "WR" + std::string(8, 'G') + "RW");
  // Just the 10 x 10 rectangle may differ from white, which proves that the two empty figures left
  // no mark.
  EXPECT_EQ(canvas.CountPixels(PreviewCanvas::kWhite), 30 * 30 - 10 * 10);
}

TEST(QtDeviceContextTest, RoundRectCutsItsCornersWithTheGivenEllipse) {
  PreviewCanvas canvas(50, 50);
  canvas.Draw([](CDeviceContext& dc) {
    Select(dc, PS_INSIDEFRAME, 1);
    dc.RoundRect(RECT{0, 0, 40, 40}, 20, 20);
  });
  // Corner ellipses of 20 x 20 have a radius of 10 around (10, 10). The centre of pixel (2, 2) is
  // about 10.6 away and stays white, while that of (4, 4) is about 7.8 away and falls in the fill.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{2, 2}, std::pair{37, 2}, std::pair{39, 39}})
    EXPECT_EQ(canvas.PixelAt(x, y), PreviewCanvas::kWhite) << x << ", " << y;
  EXPECT_EQ(canvas.PixelAt(10, 0), kRed);
  EXPECT_EQ(canvas.PixelAt(0, 20), kRed);
  EXPECT_EQ(canvas.PixelAt(4, 4), kGreen);
  EXPECT_EQ(canvas.PixelAt(20, 20), kGreen);
}

// Corner ellipses as large as the figure make it an ellipse; negative ones square corners.
TEST(QtDeviceContextTest, RoundRectLimitsItsCornersToTheFigure) {
  // Returns the finished image, so that two figures can be compared in all their pixels.
  auto draw = [](auto paint) {
    PreviewCanvas canvas(40, 40);
    canvas.Draw([&](CDeviceContext& dc) {
      Select(dc, PS_INSIDEFRAME, 3);
      paint(dc);
    });
    return canvas.Image();
  };
  EXPECT_EQ(draw([](CDeviceContext& dc) {
              dc.RoundRect(RECT{2, 4, 38, 30}, 100, 500);
            }),
            draw([](CDeviceContext& dc) {
              dc.Ellipse(RECT{2, 4, 38, 30});
            }));
  EXPECT_EQ(draw([](CDeviceContext& dc) {
              dc.RoundRect(RECT{2, 4, 38, 30}, -8, -8);
            }),
            draw([](CDeviceContext& dc) {
              dc.Rectangle(RECT{2, 4, 38, 30});
            }));
}

TEST(QtDeviceContextTest, FillSolidRectUsesOnlyItsColourAndSkipsEmptyRectangles) {
  PreviewCanvas canvas(30, 30);
  canvas.Draw([](CDeviceContext& dc) {
    Select(dc, PS_INSIDEFRAME, 3);
    dc.FillSolidRect(RECT{10, 10, 20, 20}, kBlue);
    dc.FillSolidRect(RECT{0, 0, 5, 0}, kRed);
    // Here right lies left of left. Unlike the outlined figures, this call does not swap the edges
    // but treats the rectangle as empty.
    dc.FillSolidRect(RECT{5, 5, 0, 8}, kRed);
  });
  EXPECT_EQ(Row(canvas, 10, 9, 20), "W" + std::string(10, 'B') + "W");
  EXPECT_EQ(Row(canvas, 19, 9, 20), "W" + std::string(10, 'B') + "W");
  EXPECT_EQ(canvas.PixelAt(15, 20), PreviewCanvas::kWhite);
  EXPECT_EQ(canvas.CountPixels(kBlue), 100);
  EXPECT_EQ(canvas.CountPixels(kRed), 0);
}

TEST(QtDeviceContextTest, FillSolidRectFarBeyondTheDeviceFillsWhatIsVisible) {
  PreviewCanvas canvas(20, 20);
  // The width from the smallest to the largest int does not fit an int, so computing right - left
  // in that type would overflow. Rows 5 to 9 must still be filled across the 20 visible pixels.
  canvas.Draw([](CDeviceContext& dc) { dc.FillSolidRect(RECT{-2147483647 - 1, 5, 2147483647, 10}, kBlue); });
  EXPECT_EQ(canvas.CountPixels(kBlue), 20 * 5);
}

TEST(QtDeviceContextTest, ContextWithoutADeviceDrawsNothingAndStillKeepsItsSelection) {
  CQtDeviceContext dc(nullptr);
  EXPECT_FALSE(dc.IsValid());
  const CPen pen{PS_INSIDEFRAME, 2, kRed};
  dc.SelectPen(pen);
  dc.Ellipse(RECT{0, 0, 10, 10});
  dc.FillSolidRect(RECT{0, 0, 10, 10}, kRed);
  EXPECT_EQ(dc.GetCurrentPen(), pen);

  // A default QImage has no pixels, so the pointer is not null but there is still nothing to draw
  // on.
  QImage nothing;
  CQtDeviceContext onNullImage(&nothing);
  EXPECT_FALSE(onNullImage.IsValid());
  onNullImage.Rectangle(RECT{0, 0, 10, 10});
}

TEST(QtDeviceContextTest, BorrowedPainterIsLeftAsFound) {
  QImage image(30, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // These settings differ from what the context selects, so anything it failed to put back would
  // show below.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::magenta, 7));
  painter.setBrush(Qt::cyan);
  {
    // The inner block ends the context's life before the painter is examined, since the restoring
    // has to be done by then.
    CQtDeviceContext dc(painter);
    EXPECT_TRUE(dc.IsValid());
    Select(dc, PS_INSIDEFRAME, 2);
    dc.Ellipse(RECT{0, 0, 30, 30});
  }
  EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
  EXPECT_EQ(painter.pen(), QPen(Qt::magenta, 7));
  EXPECT_EQ(painter.brush(), QBrush(Qt::cyan));
  // Painting is finished before the image is read. The mask then drops the top byte of the pixel,
  // leaving red, green and blue.
  painter.end();
  EXPECT_EQ(image.pixel(15, 15) & 0xFFFFFF, 0x00FF00u);
}

}  // namespace
