#pragma once
// A small picture kept in the plug-in as rows of symbols, one symbol a pixel, and the
// colour of each symbol: the form of the plug-ins' bitmap resources.

#include <span>
#include <string_view>

#include "platform/CBitmap.h"
#include "platform/Types.h"

struct CPaletteEntry {
  char symbol;
  COLORREF color;
};

struct CPictureResource {
  int width;
  int height;
  // Top row first; each row has width symbols.
  std::span<const std::string_view> rows;
  std::span<const CPaletteEntry> palette;
};

// A new bitmap of the picture, owned by the caller; null when memory runs out.
HBITMAP NewBitmapFromPicture(const CPictureResource& picture);
