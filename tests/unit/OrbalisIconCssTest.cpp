// The icon rules by class name that close the Orbalis style sheet, for inline SVG and for
// icon-font glyphs.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "orbalis/CZelvoraExtension.h"
#include "tests/support/OutputText.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using orbalis::CZelvoraExtension;

// The size is in points. A spacing of 0, the default here, produces no margin line, so tests that
// are not about spacing can leave it out.
std::string IconCss(CZelvoraExtension& extension, const CStringArray& icons, int size, int spacing = 0) {
  return extension.GetIconCSS(icons, size, spacing).ToUtf8();
}

// The rule of the icon font's glyphs, as every family but Font Awesome gets it.
std::string GlyphBaseRule(const std::string& family) {
  return Lines({"#$ID$ i", "{", "   position: relative;", "   left: 0;", "   top: 0;", "   display: inline-block;",
                "   font-family: \"" + family + "\";", "   font-style: normal;", "   font-weight: normal;",
                "   line-height: 1;", "}"});
}

// An empty icon list must give no text at all, not even the size rule. The three calls cover Font
// Awesome, inline SVG and another icon font, the latter two with a spacing that would otherwise
// produce a margin.
TEST(OrbalisIconCssTest, NoIconsGiveNoTextInEitherMode) {
  CZelvoraExtension extension;
  EXPECT_EQ(IconCss(extension, {}, 10), "");
  extension.publishIconsAsSvg = TRUE;
  EXPECT_EQ(IconCss(extension, {}, 10, 4), "");
  extension.publishIconsAsSvg = FALSE;
  extension.iconFontFamily = u"Material Icons";
  EXPECT_EQ(IconCss(extension, {}, 10, -4), "");
}

// Neither spelling of the family gets a font rule or glyph rules here, only the size. 10 points
// are written as 13px, and the width is 13 + 2 = 15.
TEST(OrbalisIconCssTest, FontAwesomeNeedsOnlyTheSizeRule) {
  CZelvoraExtension extension;
  EXPECT_EQ(IconCss(extension, {u"home", u"user"}, 10),
            Lines({"#$ID$ li i", "{", "   font-size: 13px;", "   width: 15px;", "}"}));
  extension.iconFontFamily = u"FontAwesome";
  EXPECT_EQ(IconCss(extension, {u"home"}, 10),
            Lines({"#$ID$ li i", "{", "   font-size: 13px;", "   width: 15px;", "}"}));
}

TEST(OrbalisIconCssTest, WidthIsTheWholePixelsOfTheSizePlusTwo) {
  struct Case {
    int points;
    const char* pixels;
    const char* width;
  };
  // For 7 points the font size is 9.3px, of which the whole 9 plus 2 gives a width of 11. The
  // other rows sit at the edges: -3 gives the same pixels as 6, 96 is the largest size with its
  // own value of 128, and 97 gives 12.
  const Case cases[] = {{7, "9.3", "11"}, {6, "8", "10"}, {-3, "8", "10"}, {96, "128", "130"}, {97, "12", "14"}};
  for (const Case& c : cases) {
    CZelvoraExtension extension;
    EXPECT_EQ(IconCss(extension, {u"home"}, c.points),
              Lines({"#$ID$ li i", "{", std::string("   font-size: ") + c.pixels + "px;",
                     std::string("   width: ") + c.width + "px;", "}"}))
        << c.points;
  }
}

TEST(OrbalisIconCssTest, SpacingPutsAMarginOnTheSideItsSignNames) {
  struct Case {
    int spacing;
    const char* margin;
  };
  // A negative spacing becomes a left margin and a positive one a right margin, written without
  // the sign. INT_MIN is the hard case: its magnitude 2147483648 does not fit in an int, so
  // negating it as an int would overflow.
  const Case cases[] = {{-4, "   margin-left: 4px;"},
                        {6, "   margin-right: 6px;"},
                        {INT_MIN, "   margin-left: 2147483648px;"},
                        {INT_MAX, "   margin-right: 2147483647px;"}};
  for (const Case& c : cases) {
    CZelvoraExtension extension;
    EXPECT_EQ(IconCss(extension, {u"home"}, 12, c.spacing),
              Lines({"#$ID$ li i", "{", "   font-size: 16px;", c.margin, "   width: 18px;", "}"}))
        << c.spacing;
  }
}

// The rules come in a fixed order: size, font, then one glyph rule per icon in the order given.
// The identifier with a space is looked up as it stands, and only its class name gets the hyphen.
TEST(OrbalisIconCssTest, OtherFamiliesGetTheirFontAndOneGlyphRulePerIcon) {
  CZelvoraExtension extension;
  extension.iconFontFamily = u"Material Icons";
  EXPECT_EQ(IconCss(extension, {u"home", u"access alarm"}, 10),
            Lines({"#$ID$ li i", "{", "   font-size: 13px;", "   width: 15px;", "}"}) +
                GlyphBaseRule("Material Icons") +
                Lines({"#$ID$ .home:before", "{", "   content: \"\\e88a\";", "}", "#$ID$ .access-alarm:before", "{",
                       "   content: \"\\e190\";", "}"}));
}

// Left as they are, the space would turn the selector into a descendant selector and the dot would
// begin a second class, so the rule would not match an element with a single class name.
TEST(OrbalisIconCssTest, SpacesAndDotsOfAnIdentifierBecomeHyphensInItsClassName) {
  CZelvoraExtension extension;
  extension.iconFontFamily = u"Material Icons";
  const std::string css = IconCss(extension, {u"arrow up.big"}, 10);
  // Not a Material Icons name: the rule stays, with no glyph in it.
  EXPECT_EQ(RuleOf(css, "#$ID$ .arrow-up-big:before"),
            Lines({"#$ID$ .arrow-up-big:before", "{", "   content: \"\";", "}"}));
}

// Both spellings go into one call, so a glyph found for home must not be handed to Home. The
// unknown spelling keeps its rule with empty content.
TEST(OrbalisIconCssTest, GlyphRulesMatchIdentifiersWithLetterCase) {
  CZelvoraExtension extension;
  extension.iconFontFamily = u"Material Icons";
  const std::string css = IconCss(extension, {u"Home", u"home"}, 10);
  EXPECT_EQ(RuleOf(css, "#$ID$ .Home:before"), Lines({"#$ID$ .Home:before", "{", "   content: \"\";", "}"}));
  EXPECT_EQ(RuleOf(css, "#$ID$ .home:before"), Lines({"#$ID$ .home:before", "{", "   content: \"\\e88a\";", "}"}));
}

// The identifiers of this family are the code points themselves: e001 is written straight into the
// content as \e001, and 00a5 keeps its leading zeros.
TEST(OrbalisIconCssTest, HalflingsCodesAreTheirOwnNamesAndARepeatedCodeIsOneGlyph) {
  CZelvoraExtension extension;
  extension.iconFontFamily = u"GLYPHICONS Halflings";
  const std::string css = IconCss(extension, {u"e001", u"00a5"}, 9);
  EXPECT_EQ(css, Lines({"#$ID$ li i", "{", "   font-size: 12px;", "   width: 14px;", "}"}) +
                     GlyphBaseRule("GLYPHICONS Halflings") +
                     Lines({"#$ID$ .e001:before", "{", "   content: \"\\e001\";", "}", "#$ID$ .00a5:before", "{",
                            "   content: \"\\00a5\";", "}"}));
}

TEST(OrbalisIconCssTest, FallbackCharactersKeepTheSheetWellFormed) {
  const TemporaryFolder library("zv-icons");
  CZelvoraExtension extension;
  // The library folder is empty, so this family has no map and each one-character identifier
  // stands for itself, written as its hexadecimal code: ~ is 7e. The space after the code ends the
  // CSS escape, so that a following character could not be read as another digit.
  extension.fontLibraryFolder = library.Folder();
  extension.iconFontFamily = u"Plain Symbols";
  // These characters would break a selector or a string if written raw. In class names ~, { and
  // the double quote get a backslash, while the dot becomes a hyphen as in the other families.
  const std::string css = IconCss(extension, {u"~", u"{", u"b", u"\"", u"."}, 10);
  EXPECT_EQ(css, Lines({"#$ID$ li i", "{", "   font-size: 13px;", "   width: 15px;", "}"}) +
                     GlyphBaseRule("Plain Symbols") +
                     Lines({"#$ID$ .\\~:before",      "{", "   content: \"\\7e \";", "}", "#$ID$ .\\{:before",      "{",
                            "   content: \"\\7b \";", "}", "#$ID$ .b:before",        "{", "   content: \"\\62 \";", "}",
                            "#$ID$ .\\\":before",     "{", "   content: \"\\22 \";", "}", "#$ID$ .-:before",        "{",
                            "   content: \"\\2e \";", "}"}));
  // Counting the braces at line ends checks the structure on its own: the icon named { must not
  // open a block that nothing closes.
  EXPECT_EQ(CountOf(css, "{\r\n"), CountOf(css, "}\r\n"));
}

TEST(OrbalisIconCssTest, MapFileIconsAreLookedUpInTheLibrary) {
  const TemporaryFolder library("zv-icons");
  // The map lies in a folder named after the family and is keyed by code point, with the name
  // inside, so a lookup has to go from name to key. 1f3e0 has five digits and checks that codes
  // beyond four are not cut.
  library.Write("Line Icons/icons.json", R"({"icons": {"e000": {"name": "star"}, "1f3e0": {"name": "house"}}})");
  CZelvoraExtension extension;
  extension.fontLibraryFolder = library.Folder();
  extension.iconFontFamily = u"Line Icons";
  // The icons are asked for in a different order than the file lists them, and moon is not in the
  // file: it keeps its rule, with empty content.
  const std::string css = IconCss(extension, {u"house", u"star", u"moon"}, 10);
  EXPECT_EQ(RuleOf(css, "#$ID$ .house:before"), Lines({"#$ID$ .house:before", "{", "   content: \"\\1f3e0\";", "}"}));
  EXPECT_EQ(RuleOf(css, "#$ID$ .star:before"), Lines({"#$ID$ .star:before", "{", "   content: \"\\e000\";", "}"}));
  EXPECT_EQ(RuleOf(css, "#$ID$ .moon:before"), Lines({"#$ID$ .moon:before", "{", "   content: \"\";", "}"}));
}

TEST(OrbalisIconCssTest, InlineSvgIconsGetTheirFillColoursAndSize) {
  CZelvoraExtension extension;
  extension.publishIconsAsSvg = TRUE;
  // A COLORREF holds blue in the high byte and red in the low one, so 0x00563412 is red 12, green
  // 34, blue 56 and is written as #123456. A swapped byte order would show at once.
  extension.iconColor = 0x00563412;
  extension.iconHoverColor = 0x00ABCDEF;
  // These rules address a class shared by all icons, so the name home appears nowhere. Width,
  // height and line height are the plain 9.3px of 7 points, without the two extra pixels of the
  // font modes.
  EXPECT_EQ(IconCss(extension, {u"home"}, 7, 5),
            Lines({".$ID$-icon", "{", "   fill: #123456;", "   font-size: 0;", "   margin-right: 0.5em;",
                   "   overflow: visible;", "   width: 9.3px;", "   height: 9.3px;", "   line-height: 9.3px;",
                   "   vertical-align: middle;", "}", "#$ID$ a:hover .$ID$-icon", "{", "   fill: #EFCDAB;", "}",
                   "#$ID$ > .active .$ID$-icon", "{", "   fill: #EFCDAB;", "}"}));
}

TEST(OrbalisIconCssTest, StyleSheetClosesWithTheRulesOfItsDistinctIconsInFirstOrder) {
  CZelvoraExtension extension;
  extension.iconFontFamily = u"Material Icons";
  extension.fontSize = 12;
  CMenuItem home;
  home.m_strIcon = u"home";
  CMenuItem plain;
  CMenuItem alarm;
  alarm.m_strIcon = u"alarm";
  // Five items yield two icons: the repeated ones count once, at their first place, and the item
  // without an icon is skipped. The expected order is therefore alarm, home, not alphabetical or
  // by last use.
  extension.menuItems = {alarm, home, plain, alarm, home};
  const std::string sheet = extension.GetCSS().ToUtf8();
  const std::string closing = IconCss(extension, {u"alarm", u"home"}, 12);
  // The expected ending includes the last lines of the animation before the icon rules, so nothing
  // may stand between them or after them. The size 12 passed to IconCss must match the fontSize
  // set above, since GetCSS takes it from there.
  EXPECT_TRUE(sheet.ends_with("   to { opacity: 1; transform: translateX(0); }\r\n}\r\n" + closing));
  EXPECT_EQ(CountOf(closing, ":before\r\n"), 2u);
}

}  // namespace
