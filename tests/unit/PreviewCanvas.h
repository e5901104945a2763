#pragma once
// A white image that previews and figures are drawn on, read back pixel by pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "platform/Types.h"
#include "platform/qt/CQtDeviceContext.h"

// Pure colours that tests draw with and look for.
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

class PreviewCanvas {
 public:
  static constexpr COLORREF kWhite = 0xFFFFFF;

  PreviewCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) { image_.fill(Qt::white); }

  // Draws through a device context that is closed again before the pixels are read.
  void Draw(const std::function<void(CDeviceContext&)>& paint) {
    CQtDeviceContext dc(&image_);
    paint(dc);
  }

  COLORREF PixelAt(int x, int y) const {
    const QRgb pixel = image_.pixel(x, y);
    return RGB(static_cast<unsigned>(qRed(pixel)), static_cast<unsigned>(qGreen(pixel)),
               static_cast<unsigned>(qBlue(pixel)));
  }

  int CountPixels(COLORREF color) const {
    int count = 0;
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x) count += PixelAt(x, y) == color ? 1 : 0;
    return count;
  }

  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

// The preview of the extension in the box, on a canvas of the given size.
template <typename Extension>
PreviewCanvas DrawPreview(Extension& extension, const RECT& box, int canvasWidth, int canvasHeight) {
  PreviewCanvas canvas(canvasWidth, canvasHeight);
  canvas.Draw([&](CDeviceContext& dc) { extension.Draw(&dc, &box); });
  return canvas;
}

// The bar's corner pixels are in the bar's colour, and the pixels just past each of its edges
// are in the colour around it.
inline ::testing::AssertionResult HasBar(const PreviewCanvas& canvas, const RECT& bar, COLORREF barColor,
                                         COLORREF aroundColor) {
  struct Probe {
    int x;
    int y;
    COLORREF expected;
  };
  const Probe probes[] = {
      {bar.left, bar.top, barColor},        {bar.right - 1, bar.top, barColor},
      {bar.left, bar.bottom - 1, barColor}, {bar.right - 1, bar.bottom - 1, barColor},
      {bar.left - 1, bar.top, aroundColor}, {bar.right, bar.bottom - 1, aroundColor},
      {bar.left, bar.top - 1, aroundColor}, {bar.right - 1, bar.bottom, aroundColor},
  };
  for (const Probe& probe : probes) {
    const COLORREF actual = canvas.PixelAt(probe.x, probe.y);
    if (actual != probe.expected)
      return ::testing::AssertionFailure() << "pixel (" << probe.x << ", " << probe.y << ") is 0x" << std::hex << actual
                                           << ", expected 0x" << probe.expected;
  }
  return ::testing::AssertionSuccess();
}
