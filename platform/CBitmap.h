#pragma once
// A picture handed to the host: width, height and 24-bit pixels, top row first, in
// blue-green-red order as the host's bitmaps keep them.

#include <cstdint>
#include <vector>

#include "platform/Types.h"

class CBitmap {
 public:
  CBitmap(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height * 3)) {}

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetBitsPerPixel() const { return 24; }
  COLORREF GetPixel(int x, int y) const;
  void SetPixel(int x, int y, COLORREF color);
  const std::vector<std::uint8_t>& GetBits() const { return pixels_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// Frees a bitmap received from a plug-in; a null handle is ignored.
BOOL DeleteObject(HBITMAP bitmap);
