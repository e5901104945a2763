/*
 * Reads and writes single pixels in unpadded blue-green-red rows, and frees bitmaps by handle.
 */
#include "platform/CBitmap.h"

COLORREF CBitmap::GetPixel(int x, int y) const {
  const std::size_t at = static_cast<std::size_t>((y * width_ + x) * 3);
  return RGB(pixels_[at + 2], pixels_[at + 1], pixels_[at]);
}

void CBitmap::SetPixel(int x, int y, COLORREF color) {
  // Drawing outside the picture is dropped.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // At width 4, pixel (1, 2) starts at byte 27.
  const std::size_t at = static_cast<std::size_t>((y * width_ + x) * 3);
  pixels_[at] = static_cast<std::uint8_t>(GetBValue(color));
  pixels_[at + 1] = static_cast<std::uint8_t>(GetGValue(color));
  pixels_[at + 2] = static_cast<std::uint8_t>(GetRValue(color));
}

BOOL DeleteObject(HBITMAP bitmap) {
  if (bitmap == nullptr) return FALSE;
  delete bitmap;
  return TRUE;
}
