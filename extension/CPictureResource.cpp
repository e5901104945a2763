/*
 * Turns a picture of symbol rows into a bitmap, pixel by pixel, looking up each symbol's colour in
 * the palette.
 */
#include "extension/CPictureResource.h"

#include <algorithm>
#include <new>

namespace {

COLORREF ColorOfSymbol(const CPictureResource& picture, char symbol) {
  const auto found = std::find_if(picture.palette.begin(), picture.palette.end(),
                                  [symbol](const CPaletteEntry& entry) { return entry.symbol == symbol; });
  // A symbol missing from the palette becomes black; of duplicate entries the first counts.
  return found != picture.palette.end() ? found->color : COLORREF{0};
}

}  // namespace

HBITMAP NewBitmapFromPicture(const CPictureResource& picture) {
  CBitmap* bitmap = nullptr;
  try {
    bitmap = new CBitmap(picture.width, picture.height);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  // Rows and columns are clipped to both the declared size and the symbols present, so a short row
  // is not read past its end.
  const int rows = std::min(picture.height, static_cast<int>(picture.rows.size()));
  for (int y = 0; y < rows; ++y) {
    const std::string_view row = picture.rows[static_cast<std::size_t>(y)];
    const int columns = std::min(picture.width, static_cast<int>(row.size()));
    for (int x = 0; x < columns; ++x) bitmap->SetPixel(x, y, ColorOfSymbol(picture, row[static_cast<std::size_t>(x)]));
  }
  return bitmap;
}
