/*
 * Checks the toolbar pictures of the two plug-ins on two routes: looked up by number in the chain
 * of resource tables, and made by the function that a loaded module hands out. The picture data is
 * checked first for shape and symbols; the bitmaps are then compared at chosen pixels, with one
 * point near the corner telling the round button from the square one. A table has to be in the
 * chain before its pictures can be found, and each bitmap received is released with DeleteObject.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "PluginModuleFile.h"
#include "extension/ResourceChain.h"
#include "extension/ToolbarPalette.h"
#include "orbalis/OrbalisResources.h"
#include "platform/CBitmap.h"
#include "varneth/VarnethResources.h"

namespace {

// Adds a table to the chain for the life of the test.
class CAddedTable {
 public:
  explicit CAddedTable(std::span<const CResourceEntry> table) : table_(table) { EXPECT_TRUE(AddResourceTable(table)); }
  // Runs even when a failed ASSERT leaves the test early, so no table stays in the chain for the
  // tests that follow.
  ~CAddedTable() { RemoveResourceTable(table_); }
  CAddedTable(const CAddedTable&) = delete;
  CAddedTable& operator=(const CAddedTable&) = delete;

 private:
  // Only a view of the entries, kept so that the same table that was added is removed; the entries
  // must outlive this object.
  std::span<const CResourceEntry> table_;
};

struct CPixelCase {
  int x;
  int y;
  COLORREF color;
};

// What both pictures show: background corners, three white bars across the middle with
// the button colour between them.
constexpr CPixelCase kCommonPixels[] = {
    {0, 0, kToolbarBackground}, {15, 0, kToolbarBackground}, {0, 15, kToolbarBackground}, {15, 15, kToolbarBackground},
    {7, 4, kToolbarBar},        {8, 5, kToolbarBar},         {7, 7, kToolbarBar},         {4, 8, kToolbarBar},
    {11, 10, kToolbarBar},      {7, 6, kToolbarButton},      {7, 9, kToolbarButton},      {2, 7, kToolbarButton},
    {7, 1, kToolbarButton},     {7, 14, kToolbarButton},
};

void ExpectPixels(const CBitmap& bitmap, std::span<const CPixelCase> pixels) {
  for (const CPixelCase& pixel : pixels) {
    EXPECT_EQ(bitmap.GetPixel(pixel.x, pixel.y), pixel.color) << pixel.x << "," << pixel.y;
  }
}

// nearCorner is the colour expected at 1, 1 and 14, 14: background where the corner is rounded
// off, button colour where the square fills it.
void ExpectToolbarPicture(HBITMAP bitmap, COLORREF nearCorner) {
  // Keeps the lines below from using a null bitmap. ASSERT leaves only this function, and the
  // calling test goes on.
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->GetWidth(), 16);
  EXPECT_EQ(bitmap->GetHeight(), 16);
  EXPECT_EQ(bitmap->GetBitsPerPixel(), 24);
  // 768 bytes. A row takes 48, already a multiple of four, so padding to four bytes would add
  // nothing.
  EXPECT_EQ(bitmap->GetBits().size(), 16u * 16u * 3u);
  ExpectPixels(*bitmap, kCommonPixels);
  const CPixelCase corner[] = {{1, 1, nearCorner}, {14, 14, nearCorner}};
  ExpectPixels(*bitmap, corner);
}

void ExpectWellFormed(const CPictureResource& picture) {
  // Rows and their lengths must match the stated size, one symbol for each pixel.
  ASSERT_EQ(picture.rows.size(), static_cast<std::size_t>(picture.height));
  for (const std::string_view row : picture.rows) {
    ASSERT_EQ(row.size(), static_cast<std::size_t>(picture.width)) << row;
    for (const char symbol : row) {
      // Each symbol needs a palette entry, or its pixel would have no colour.
      EXPECT_TRUE(std::any_of(picture.palette.begin(), picture.palette.end(), [symbol](const CPaletteEntry& entry) {
        return entry.symbol == symbol;
      })) << symbol;
    }
  }
}

}  // namespace

TEST(ToolbarBitmapTest, PicturesHaveARowOfKnownSymbolsForEveryPixel) {
  for (const auto table : {orbalis::GetResources(), varneth::GetResources()}) {
    for (const CResourceEntry& entry : table) ExpectWellFormed(*entry.picture);
  }
}

TEST(ToolbarBitmapTest, ChainFindsAResourceOnlyWhileItsTableIsAdded) {
  EXPECT_EQ(LoadBitmapResource(orbalis::kToolbarBitmapResource), nullptr);
  {
    // The variables share their names with the namespaces. A name before :: is looked up only
    // among namespaces, types and templates, so orbalis::kToolbarBitmapResource still means the
    // constant.
    const CAddedTable orbalis(orbalis::GetResources());
    const CAddedTable varneth(varneth::GetResources());
    HBITMAP round = LoadBitmapResource(orbalis::kToolbarBitmapResource);
    HBITMAP square = LoadBitmapResource(varneth::kToolbarBitmapResource);
    ExpectToolbarPicture(round, kToolbarBackground);
    ExpectToolbarPicture(square, kToolbarButton);
    // A number that neither table holds gives null, also while both are in the chain.
    EXPECT_EQ(LoadBitmapResource(12345), nullptr);
    DeleteObject(round);
    DeleteObject(square);
  }
  // The tables left the chain at the closing brace, the one added last going first.
  EXPECT_EQ(LoadBitmapResource(orbalis::kToolbarBitmapResource), nullptr);
  EXPECT_EQ(LoadBitmapResource(varneth::kToolbarBitmapResource), nullptr);
}

TEST(ToolbarBitmapTest, OrbalisShowsARoundButtonWithThreeBars) {
  const CPluginModuleFile module(kOrbalisFile);
  ASSERT_TRUE(module.IsLoaded()) << module.GetError();
  HBITMAP bitmap = module.GetToolbarBitmap()();
  ExpectToolbarPicture(bitmap, kToolbarBackground);
  DeleteObject(bitmap);
}

TEST(ToolbarBitmapTest, VarnethShowsASquareButtonWithThreeBars) {
  const CPluginModuleFile module(kVarnethFile);
  ASSERT_TRUE(module.IsLoaded()) << module.GetError();
  HBITMAP bitmap = module.GetToolbarBitmap()();
  ExpectToolbarPicture(bitmap, kToolbarButton);
  DeleteObject(bitmap);
}

TEST(ToolbarBitmapTest, EveryCallHandsOverANewBitmap) {
  const CPluginModuleFile module(kOrbalisFile);
  ASSERT_TRUE(module.IsLoaded()) << module.GetError();
  HBITMAP first = module.GetToolbarBitmap()();
  HBITMAP second = module.GetToolbarBitmap()();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  // Painting the first bitmap must not show in the second: the two may not share pixels.
  first->SetPixel(0, 0, 0);
  EXPECT_EQ(second->GetPixel(0, 0), kToolbarBackground);
  DeleteObject(first);
  DeleteObject(second);
}
