/*
 * Takes the plug-in's bitmap, copies it pixel by pixel into a Qt image and makes an icon of that
 * copy, so the bitmap can be freed on return.
 */
#include "host/gui/ToolbarPicture.h"

#include <QImage>
#include <QPixmap>
#include <memory>

#include "host/plugins/CPluginLibrary.h"
#include "platform/CBitmap.h"

namespace {

// The bitmap must go back through DeleteObject, not delete; unique_ptr skips the deleter for null.
struct BitmapDeleter {
  void operator()(CBitmap* bitmap) const { DeleteObject(bitmap); }
};

QImage ImageOf(const CBitmap& bitmap) {
  QImage image(bitmap.GetWidth(), bitmap.GetHeight(), QImage::Format_RGB32);
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      const COLORREF color = bitmap.GetPixel(x, y);
      // COLORREF holds red in its lowest byte and QRgb holds blue there, so the channels are
      // repacked: red 0x000000FF becomes 0xFFFF0000.
      image.setPixel(x, y,
                     qRgb(static_cast<int>(GetRValue(color)), static_cast<int>(GetGValue(color)),
                          static_cast<int>(GetBValue(color))));
    }
  }
  return image;
}

}  // namespace

QIcon ToolbarIconOf(const CPluginLibrary& library) {
  const std::unique_ptr<CBitmap, BitmapDeleter> bitmap(library.GetToolbarBitmap());
  if (!bitmap || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0) return QIcon();
  return QIcon(QPixmap::fromImage(ImageOf(*bitmap)));
}
