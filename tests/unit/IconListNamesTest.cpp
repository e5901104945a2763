/*
 * Checks the lists of icon names offered for a font family. The Font Awesome spellings and
 * Material Icons give fixed tables, a library family gives the names of its map, and a family
 * without a map gives fall-back characters. The tests query GetIconListNames, or the source object
 * that MenuItemIconSource returns, and pin the sizes and a few known names.
 */
#include "orbalis/icons/IconListNames.h"
#include "orbalis/icons/MenuItemIconSource.h"

#include <gtest/gtest.h>

#include "tests/unit/FixtureIconLibrary.h"

TEST(IconListNamesTest, OffersTheBuiltInTablesInTheirOrder) {
  for (const char16_t* family : {u"Font Awesome", u"FontAwesome"}) {
    const std::vector<CString> names = GetIconListNames(family, kFixtureLibrary);
    // The size is asserted rather than expected because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(names.size(), 636u);
    EXPECT_EQ(names.front(), u"500px");
    EXPECT_EQ(names.back(), u"youtube-square");
  }
  const std::vector<CString> material = GetIconListNames(u"Material Icons", kFixtureLibrary);
  ASSERT_EQ(material.size(), 932u);
  EXPECT_EQ(material.front(), u"3d rotation");
}

TEST(IconListNamesTest, OffersTheNamesOfALibraryFamilysMap) {
  const std::vector<CString> arrows = GetIconListNames(u"Arrows", kFixtureLibrary);
  ASSERT_GE(arrows.size(), 4u);
  EXPECT_EQ(arrows[0], u"arrow-up");
  EXPECT_EQ(arrows[1], u"arrow-down");
  EXPECT_EQ(arrows[2], u"adjust");
  const std::vector<CString> halflings = GetIconListNames(u"glyphicons halflings", kFixtureLibrary);
  ASSERT_EQ(halflings.size(), 260u);
  EXPECT_EQ(halflings.front(), u"002a");
  // A family without a map offers its fall-back characters; the "|" entry has no name.
  const std::vector<CString> fallback = GetIconListNames(u"Nothing Here", kFixtureLibrary);
  ASSERT_EQ(fallback.size(), 94u);
  EXPECT_EQ(fallback.front(), u"a");
  // The empty name is kept and counts among the 94.
  EXPECT_NE(std::find(fallback.begin(), fallback.end(), CString()), fallback.end());
}

TEST(IconListNamesTest, TheItemDialogsIconSourceListsAndDrawsThePluginsIcons) {
  const CMenuItemIconSource source = orbalis::MenuItemIconSource();
  EXPECT_EQ(source.names(u"Material Icons", kFixtureLibrary).size(), 932u);
  EXPECT_EQ(source.glyphs()->GetGlyph(u"Font Awesome", kFixtureLibrary, u"home"), CString(u"\uF015"));
}
