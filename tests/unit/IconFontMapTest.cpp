/*
 * Checks the maps from icon names to character codes and the glyph lookup built on them.
 * GetIconFontMap appends "name|code" entries from a built-in table or from a map file in the
 * family's folder, and uses 94 plain characters if the list would otherwise stay empty.
 * GetIconFontGlyph searches that map without regard to case, turns the code into a character and
 * caches it under family and identifier. Most tests read a fixed library of sample families; those
 * that change files make a temporary one.
 */
#include "framework/icons/FontAwesomeIconTable.h"
#include "orbalis/CZelvoraExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/support/TemporaryFolder.h"
#include "tests/unit/FixtureIconLibrary.h"

namespace {

// Starts from an empty list, which the fallback characters depend on, and converts the entries to
// UTF-8 so that failures print readably.
std::vector<std::string> MapOf(const orbalis::CZelvoraExtension& extension, const CString& family) {
  CStringArray entries;
  extension.GetIconFontMap(family, entries);
  std::vector<std::string> texts;
  for (const CString& entry : entries) texts.push_back(entry.ToUtf8());
  return texts;
}

class IconFontMapTest : public ::testing::Test {
 protected:
  IconFontMapTest() { extension.fontLibraryFolder = kFixtureLibrary; }
  orbalis::CZelvoraExtension extension;
};

TEST_F(IconFontMapTest, FontAwesomeMapListsTheTableInOrder) {
  const std::vector<std::string> map = MapOf(extension, u"Font Awesome");
  ASSERT_EQ(map.size(), 636u);
  EXPECT_EQ(map[0], "500px|f26e");
  EXPECT_EQ(map[1], "adjust|f042");
  EXPECT_EQ(map.back(), "youtube-square|f166");
  EXPECT_NE(std::find(map.begin(), map.end(), "home|f015"), map.end());
}

// Only the spelling with the space selects the table. This one is searched for in the library, has
// no map there and gets the fallback characters.
TEST_F(IconFontMapTest, FontAwesomeWithoutTheSpaceIsALibraryFamily) {
  const std::vector<std::string> map = MapOf(extension, u"FontAwesome");
  ASSERT_EQ(map.size(), 94u);
  EXPECT_EQ(map[0], "a|a");
}

TEST_F(IconFontMapTest, MaterialMapListsTheTableInOrder) {
  const std::vector<std::string> map = MapOf(extension, u"Material Icons");
  ASSERT_EQ(map.size(), 932u);
  EXPECT_EQ(map[0], "3d rotation|e84d");
  EXPECT_EQ(map.back(), "zoom out map|e56b");
  EXPECT_NE(std::find(map.begin(), map.end(), "home|e88a"), map.end());
}

// An entry has its code both as name and as code. The table also holds two codes in two rows each,
// and both rows are kept.
TEST_F(IconFontMapTest, HalflingsMapGivesEveryCodeTwiceInAnyLetterCase) {
  const std::vector<std::string> map = MapOf(extension, u"GLYPHICONS HALFLINGS");
  ASSERT_EQ(map.size(), 260u);
  EXPECT_EQ(map[0], "002a|002a");
  EXPECT_EQ(map.back(), "e260|e260");
  EXPECT_EQ(std::count(map.begin(), map.end(), "00a5|00a5"), 2);
  EXPECT_EQ(std::count(map.begin(), map.end(), "20bd|20bd"), 2);
  EXPECT_EQ(MapOf(extension, u"Glyphicons Halflings"), map);
}

// The order is 26 small letters, 26 capitals, the digits from 1 to 0 and 32 signs, 94 in all;
// hence "A" at 26, "1" at 52 and the first sign at 62.
TEST_F(IconFontMapTest, FamilyWithoutMapGetsTheFallbackCharacters) {
  const std::vector<std::string> map = MapOf(extension, u"No Such Family");
  ASSERT_EQ(map.size(), 94u);
  EXPECT_EQ(map[0], "a|a");
  EXPECT_EQ(map[26], "A|A");
  EXPECT_EQ(map[52], "1|1");
  EXPECT_EQ(map[61], "0|0");
  EXPECT_EQ(map[62], "`|`");
  EXPECT_EQ(map[65], "[|[");
  EXPECT_EQ(map[67], "\\|\\");
  // The bar is also the separator: this entry is the name "|", the separator and the code "|".
  EXPECT_EQ(map[88], "|||");
  EXPECT_EQ(map[90], "\"|\"");
  EXPECT_EQ(map.back(), "?|?");
}

TEST_F(IconFontMapTest, MapFileGivesOneEntryPerNameWithTheCodeOfItsMember) {
  // "left" and "west" are two names of one member and share its code, each in an entry of its own.
  const std::vector<std::string> expected = {"arrow-up|e000", "arrow-down|e001", "adjust|f042",
                                             "smile|1f600",   "left|e002",       "west|e002"};
  EXPECT_EQ(MapOf(extension, u"Arrows"), expected);
}

TEST_F(IconFontMapTest, IjmapFileIsReadWhenNoJsonFileExists) {
  // The "icons" key in any letter case; a member whose value is an object names nothing.
  const std::vector<std::string> expected = {"home|e900", "|e901"};
  EXPECT_EQ(MapOf(extension, u"OnlyIjmap"), expected);
}

TEST_F(IconFontMapTest, FolderNamedLikeAJsonFileKeepsTheIjmapFileUnread) {
  // The folder is taken for the JSON map, cannot supply any icons, and so leads to the fallback
  // rather than to the other file.
  EXPECT_EQ(MapOf(extension, u"JsonFolder").size(), 94u);
}

TEST_F(IconFontMapTest, InvalidMapFileGivesTheFallbackMap) {
  const std::vector<std::string> map = MapOf(extension, u"Broken");
  ASSERT_EQ(map.size(), 94u);
  EXPECT_EQ(map[0], "a|a");
}

TEST_F(IconFontMapTest, MapFileWithoutIconsGivesTheFallbackMap) {
  const TemporaryFolder library("zv-icons");
  // Members outside "icons" are not used, even when they have the right form.
  library.Write("Empty/icons.json", R"({"icons": {}, "other": {"e000": {"name": "x"}}})");
  extension.fontLibraryFolder = library.Folder();
  EXPECT_EQ(MapOf(extension, u"Empty").size(), 94u);
}

TEST_F(IconFontMapTest, MapIsReadAgainWhenItsFileOrFolderChanges) {
  const TemporaryFolder library("zv-icons");
  library.Write("Live/icons.json", R"({"icons": {"e000": {"name": "first"}}})");
  extension.fontLibraryFolder = library.Folder();
  EXPECT_EQ(MapOf(extension, u"Live"), std::vector<std::string>{"first|e000"});
  library.Write("Live/icons.json", R"({"icons": {"e001": {"name": "second"}}})");
  EXPECT_EQ(MapOf(extension, u"Live"), std::vector<std::string>{"second|e001"});
  // Rewritten at once, keeping its size and, as on a coarse file system clock, its time.
  const std::filesystem::path file = library.Path() / "Live" / "icons.json";
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(file);
  library.Write("Live/icons.json", R"({"icons": {"e002": {"name": "second"}}})");
  std::filesystem::last_write_time(file, time);
  // Size and time are the same as before, so neither could reveal the change; the new code must
  // still appear.
  EXPECT_EQ(MapOf(extension, u"Live"), std::vector<std::string>{"second|e002"});
  library.Remove("Live/icons.json");
  EXPECT_EQ(MapOf(extension, u"Live").size(), 94u);
  library.Write("Live/other.ijmap", R"({"icons": {"e003": {"name": "third"}}})");
  // A map file that turns up after the fallback was used is picked up as well.
  EXPECT_EQ(MapOf(extension, u"Live"), std::vector<std::string>{"third|e003"});
}

TEST_F(IconFontMapTest, FallbackCharactersOnlyFillAnEmptyList) {
  CStringArray entries{u"kept|0041"};
  extension.GetIconFontMap(u"No Such Family", entries);
  // An entry already in the list keeps the fallback out, while a real map is appended: 1 + 6 = 7.
  EXPECT_EQ(entries.GetSize(), 1);
  extension.GetIconFontMap(u"Arrows", entries);
  EXPECT_EQ(entries.GetSize(), 7);
}

TEST_F(IconFontMapTest, GlyphOfAnIdentifierIgnoresLetterCaseAndIsCachedUnderItsOwnKey) {
  EXPECT_EQ(extension.GetIconFontGlyph(u"Arrows", u"ADJUST"), CString(u"\uF042"));
  CString cached;
  // The key holds the identifier as it was asked for, so "ADJUST" and "adjust" are cached apart
  // although they find the same icon.
  ASSERT_TRUE(extension.glyphCache.Lookup(u"Arrows|ADJUST", cached));
  EXPECT_EQ(cached, CString(u"\uF042"));
  EXPECT_FALSE(extension.glyphCache.Lookup(u"Arrows|adjust", cached));
  // The table's own lookup is exact, unlike the search through a map.
  EXPECT_EQ(LookupFontAwesomeGlyph(u"ADJUST"), CString());
}

TEST_F(IconFontMapTest, CachedGlyphIsAnsweredWithoutReadingTheMapAgain) {
  const TemporaryFolder library("zv-icons");
  library.Write("Live/icons.json", R"({"icons": {"e000": {"name": "first"}}})");
  extension.fontLibraryFolder = library.Folder();
  EXPECT_EQ(extension.GetIconFontGlyph(u"Live", u"first"), CString(u"\uE000"));
  library.Remove("Live");
  // The folder is gone by now, so this answer can come only from the cache.
  EXPECT_EQ(extension.GetIconFontGlyph(u"Live", u"first"), CString(u"\uE000"));
  // "F" was never cached, so the fallback map is searched. Small letters come first and case is
  // ignored, so "f" is found before "F".
  EXPECT_EQ(extension.GetIconFontGlyph(u"Live", u"F"), CString(u"f"));
}

TEST_F(IconFontMapTest, UnknownIdentifierGivesNoGlyphAndIsNotCached) {
  EXPECT_EQ(extension.GetIconFontGlyph(u"Arrows", u"no-such-icon"), CString());
  // A miss leaves no cache entry, so asking again searches the map again.
  EXPECT_TRUE(extension.glyphCache.IsEmpty());
}

TEST_F(IconFontMapTest, GlyphComesFromTheCodeOrIsTheCharacterItself) {
  // A hexadecimal code becomes the character with that number, while the one-character codes of
  // the fallback map stand for themselves.
  EXPECT_EQ(extension.GetIconFontGlyph(u"Font Awesome", u"home"), CString(u"\uF015"));
  EXPECT_EQ(extension.GetIconFontGlyph(u"Material Icons", u"Home"), CString(u"\uE88A"));
  EXPECT_EQ(extension.GetIconFontGlyph(u"Glyphicons Halflings", u"E001"), CString(u"\uE001"));
  EXPECT_EQ(extension.GetIconFontGlyph(u"No Such Family", u"~"), CString(u"~"));
  EXPECT_EQ(extension.GetIconFontGlyph(u"No Such Family", u"7"), CString(u"7"));
  EXPECT_EQ(extension.GetIconFontGlyph(u"Arrows", u"west"), CString(u"\uE002"));
}

TEST_F(IconFontMapTest, CodeAboveTheBasicPlaneGivesTheWholeCharacter) {
  // U+1F600 needs two UTF-16 units, and both must be returned.
  EXPECT_EQ(extension.GetIconFontGlyph(u"Arrows", u"smile"), CString(u"\U0001F600"));
}

}  // namespace
