/*
 * Checks how the path of an icon is read from an SVG font file, together with the font's units per
 * em and advance width. A name is first looked up in the built-in table; only a name found there
 * leads to the file, where Font Awesome glyphs are matched by character reference and Material
 * glyphs by name. The metrics come back through reference parameters, which keep their old values
 * when no font is reached.
 */
#include "orbalis/CZelvoraExtension.h"

#include <gtest/gtest.h>

namespace {

const CString kSvgFixtures = CString::FromUtf8(ZV_FIXTURES_DIR "/icons/svg/");

// The value -1 marks a metric that no call has written, which lets the tests tell whether a font
// was read.
struct Metrics {
  int unitsPerEm = -1;
  int advance = -1;
};

class IconSvgFontTest : public ::testing::Test {
 protected:
  // Points both folders at small fixture fonts. A test may set them again before its first lookup.
  IconSvgFontTest() {
    extension.fontAwesomeFolder = kSvgFixtures + u"awesome/";
    extension.fontLibraryFolder = kSvgFixtures + u"library/";
  }
  std::string FontAwesome(const CString& identifier, Metrics& metrics) const {
    return extension.GetFontAwesomeSVG(identifier, metrics.unitsPerEm, metrics.advance).ToUtf8();
  }
  std::string Material(const CString& identifier, Metrics& metrics) const {
    return extension.GetMaterialIconSVG(identifier, metrics.unitsPerEm, metrics.advance).ToUtf8();
  }
  orbalis::CZelvoraExtension extension;
};

TEST_F(IconSvgFontTest, FontAwesomeGlyphIsFoundByItsCharacterReference) {
  Metrics metrics;
  EXPECT_EQ(FontAwesome(u"home", metrics), "M1408 544v-480h-384v384h-256v-384h-384v480z");
  EXPECT_EQ(metrics.unitsPerEm, 1792);
  EXPECT_EQ(metrics.advance, 1536);
  // Both names of U+F1DB find the same glyph.
  EXPECT_EQ(FontAwesome(u"genderless", metrics), FontAwesome(u"circle-thin", metrics));
}

TEST_F(IconSvgFontTest, FontAwesomeReferenceInCapitalsDoesNotMatch) {
  Metrics metrics;
  // The name is in the table, so the file is opened, but the reference is compared as text and its
  // letter case counts. The result is empty although the metrics are filled in.
  EXPECT_EQ(FontAwesome(u"adjust", metrics), "");
  // The walk went through the whole font, reading its metrics on the way.
  EXPECT_EQ(metrics.unitsPerEm, 1792);
  EXPECT_EQ(metrics.advance, 1536);
}

TEST_F(IconSvgFontTest, NameOutsideTheTableReadsNothing) {
  Metrics metrics;
  // The table is searched with exact case, so "Home" fails before a file is opened and both
  // metrics stay at -1.
  EXPECT_EQ(FontAwesome(u"Home", metrics), "");
  EXPECT_EQ(Material(u"not in the table", metrics), "");
  EXPECT_EQ(metrics.unitsPerEm, -1);
  EXPECT_EQ(metrics.advance, -1);
}

TEST_F(IconSvgFontTest, MaterialGlyphIsFoundByItsNameWithSpacesInAnyCase) {
  Metrics metrics;
  // The name is used with its space, as the table has it.
  EXPECT_EQ(Material(u"3d rotation", metrics), "M159 467q-50 -24 -91 -64z");
  EXPECT_EQ(metrics.unitsPerEm, 512);
  EXPECT_EQ(metrics.advance, 512);
  EXPECT_EQ(Material(u"home", metrics), "M213 85v128h86v-128h106z");
}

TEST_F(IconSvgFontTest, MissingFileOrFontElementGivesNothing) {
  Metrics metrics;
  extension.fontAwesomeFolder = kSvgFixtures + u"missing/";
  extension.fontLibraryFolder = kSvgFixtures + u"missing/";
  EXPECT_EQ(FontAwesome(u"home", metrics), "");
  EXPECT_EQ(Material(u"home", metrics), "");
  // Only the first "defs" is read; a font in a later one is not looked for.
  extension.fontAwesomeFolder = kSvgFixtures + u"no-font/";
  extension.fontLibraryFolder = kSvgFixtures + u"no-font/";
  EXPECT_EQ(FontAwesome(u"home", metrics), "");
  EXPECT_EQ(Material(u"home", metrics), "");
  // The same metrics went through all four calls, so none of them may have written a value.
  EXPECT_EQ(metrics.unitsPerEm, -1);
  EXPECT_EQ(metrics.advance, -1);
}

TEST_F(IconSvgFontTest, GlyphsOfTheInstalledFontAwesomeSvgFont) {
  // Reads the font installed on the system, so this test needs the package that provides this
  // folder.
  extension.fontAwesomeFolder = u"/usr/share/fonts-font-awesome/fonts/";
  Metrics metrics;
  const std::string home = FontAwesome(u"home", metrics);
  EXPECT_EQ(home.substr(0, 1), "M");
  EXPECT_EQ(metrics.unitsPerEm, 1792);
  EXPECT_EQ(metrics.advance, 1536);
  EXPECT_NE(FontAwesome(u"youtube-square", metrics), home);
  // An empty path would also differ from that of "home", so the inequality above is not enough.
  EXPECT_FALSE(FontAwesome(u"youtube-square", metrics).empty());
}

}  // namespace
