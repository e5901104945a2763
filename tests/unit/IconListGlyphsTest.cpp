/*
 * Checks the glyph and font names used to draw a list of icons. Font Awesome and Material Icons
 * are looked up in their built-in tables by exact name, and other families must give what the
 * extension's own lookup gives. Unlike the extension, a CIconListGlyphs object keeps a family's
 * map for as long as it lives, separately for each library folder, so a test needs a new object to
 * see changed files.
 */
#include "orbalis/icons/CIconListGlyphs.h"

#include <gtest/gtest.h>

#include "FixtureIconLibrary.h"
#include "InstalledFonts.h"
#include "orbalis/CZelvoraExtension.h"
#include "tests/support/TemporaryFolder.h"

namespace {

struct GlyphCase {
  const char16_t* family;
  const char16_t* identifier;
  const char16_t* glyph;
};

TEST(IconListGlyphsTest, BuiltInFamiliesDrawTheGlyphsOfTheirTables) {
  orbalis::CIconListGlyphs glyphs;
  // Both spellings of Font Awesome use the table here. An unknown name gives nothing in that
  // family, but in Material Icons it gives the glyph of "home".
  const GlyphCase cases[] = {
      {u"Font Awesome", u"adjust", u"\uF042"},
      {u"FontAwesome", u"home", u"\uF015"},
      {u"Font Awesome", u"ADJUST", u""},  // the table's names are exact
      {u"Material Icons", u"home", u"\uE88A"},
      {u"Material Icons", u"access alarm", u"\uE190"},
      {u"Material Icons", u"no such icon", u"\uE88A"},
  };
  for (const GlyphCase& c : cases) {
    EXPECT_EQ(glyphs.GetGlyph(c.family, kFixtureLibrary, c.identifier), CString(c.glyph))
        << CString(c.family).ToUtf8() << " " << CString(c.identifier).ToUtf8();
  }
}

TEST(IconListGlyphsTest, LibraryFamiliesDrawWhatThePlugInsOwnGlyphLookupGives) {
  orbalis::CIconListGlyphs glyphs;
  orbalis::CZelvoraExtension extension;
  extension.fontLibraryFolder = kFixtureLibrary;
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"Arrows", u"adjust"},
      {u"Arrows", u"ADJUST"},
      {u"Arrows", u"west"},
      {u"Arrows", u"smile"},
      {u"Arrows", u"no-such-icon"},
      {u"Arrows", u""},
      {u"Broken", u"a"},
      {u"Broken", u"|"},
      {u"No Such Family", u"~"},
      {u"Glyphicons Halflings", u"E001"},
      {u"GLYPHICONS HALFLINGS", u"00a5"},
      {u"OnlyIjmap", u"x"},
  };
  for (const auto& [family, identifier] : cases) {
    // The extension's answer is the expected value, so the two lookups are held together whatever
    // the sample maps contain, including misses and the fallback characters.
    EXPECT_EQ(glyphs.GetGlyph(family, kFixtureLibrary, identifier), extension.GetIconFontGlyph(family, identifier))
        << CString(family).ToUtf8() << " " << CString(identifier).ToUtf8();
  }
  // Fixed glyphs are needed as well, since two lookups that both found nothing would agree above.
  EXPECT_EQ(glyphs.GetGlyph(u"Arrows", kFixtureLibrary, u"Adjust"), CString(u"\uF042"));
  EXPECT_EQ(glyphs.GetGlyph(u"Arrows", kFixtureLibrary, u"smile"), CString(u"\U0001F600"));
}

TEST(IconListGlyphsTest, FamilyNameIsThePlugInsNameCutToAFaceName) {
  const TemporaryFolder library("zv-icon-list");
  library.CopyIn(kDejaVuSansFontFile, "Shapes/shapes.ttf");
  const CString longName = u"An Icon Family Whose Name Is Longer Than A Face Name Holds";
  orbalis::CIconListGlyphs glyphs;
  EXPECT_EQ(glyphs.GetFamilyName(u"Font Awesome", library.Folder()), CString(u"FontAwesome"));
  EXPECT_EQ(glyphs.GetFamilyName(u"Open Iconic", library.Folder()), CString(u"Icons iconic"));
  // The name comes from inside the copied font file; "Plain" has no folder and keeps its display
  // name.
  EXPECT_EQ(glyphs.GetFamilyName(u"Shapes", library.Folder()), CString(u"DejaVu Sans"));
  EXPECT_EQ(glyphs.GetFamilyName(u"Plain", library.Folder()), CString(u"Plain"));
  // A Windows face name has room for 32 characters with the closing zero, which leaves 31.
  EXPECT_EQ(glyphs.GetFamilyName(longName, library.Folder()), longName.Left(31));
}

TEST(IconListGlyphsTest, ReadsAFamilysMapOnceForItsWholeLife) {
  const TemporaryFolder library("zv-icon-list");
  library.Write("Live/icons.json", R"({"icons": {"e000": {"name": "first"}}})");
  orbalis::CIconListGlyphs glyphs;
  EXPECT_EQ(glyphs.GetGlyph(u"Live", library.Folder(), u"first"), CString(u"\uE000"));
  library.Write("Live/icons.json", R"({"icons": {"e001": {"name": "second"}}})");
  // The old name still works and the new one is unknown, since the map was read at the first
  // lookup and is not read again.
  EXPECT_EQ(glyphs.GetGlyph(u"Live", library.Folder(), u"first"), CString(u"\uE000"));
  EXPECT_EQ(glyphs.GetGlyph(u"Live", library.Folder(), u"second"), CString());
  // Another list reads the map as it is now.
  EXPECT_EQ(orbalis::CIconListGlyphs().GetGlyph(u"Live", library.Folder(), u"second"), CString(u"\uE001"));
}

TEST(IconListGlyphsTest, SameFamilyInAnotherLibraryFolderIsLookedUpOnItsOwn) {
  const TemporaryFolder one("zv-icon-list");
  const TemporaryFolder other("zv-icon-list");
  one.Write("Live/icons.json", R"({"icons": {"e000": {"name": "star"}}})");
  other.Write("Live/icons.json", R"({"icons": {"e123": {"name": "star"}}})");
  orbalis::CIconListGlyphs glyphs;
  EXPECT_EQ(glyphs.GetGlyph(u"Live", one.Folder(), u"star"), CString(u"\uE000"));
  // The folder counts as part of the key: with the family name alone, the map of the first folder
  // would answer here too.
  EXPECT_EQ(glyphs.GetGlyph(u"Live", other.Folder(), u"star"), CString(u"\uE123"));
}

}  // namespace
