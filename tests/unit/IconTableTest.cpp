/*
 * Checks the icon name tables, the Halflings code list and the fallback characters against fixed
 * rows and against font files installed on the machine. Rows are read straight from the tables and
 * then looked up by name, so the contents and the lookup functions are tested against each other.
 * The two families answer a miss differently: Font Awesome gives no value or an empty string,
 * Material gives the home glyph. The last two tests open the real fonts and ask for the code of
 * each row.
 */
#include "framework/icons/FontAwesomeIconTable.h"
#include "orbalis/icons/FallbackCharacters.h"
#include "orbalis/icons/HalflingsCodeList.h"
#include "orbalis/icons/MaterialIconTable.h"
#include "platform/freetype/CFreeTypeFont.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "InstalledFonts.h"

namespace {

CString Name(std::u16string_view name) { return CString(name); }

TEST(IconTableTest, FontAwesomeTableHoldsTheKnownRows) {
  EXPECT_EQ(FontAwesomeIconTable.front().name, u"500px");
  EXPECT_EQ(FontAwesomeIconTable.front().code, 0xF26Eu);
  EXPECT_EQ(FontAwesomeIconTable.back().name, u"youtube-square");
  EXPECT_EQ(FontAwesomeIconTable.back().code, 0xF166u);
  EXPECT_EQ(FindFontAwesomeCode(u"home"), 0xF015u);
  EXPECT_EQ(FindFontAwesomeCode(u"angle-double-left"), 0xF100u);
  EXPECT_EQ(FindFontAwesomeCode(u"font-awesome"), 0xF2B4u);
  // Two names may share one code, so a code does not lead back to a single name.
  EXPECT_EQ(FindFontAwesomeCode(u"genderless"), FindFontAwesomeCode(u"circle-thin"));
  EXPECT_EQ(FindFontAwesomeCode(u"facebook-f"), 0xF09Au);
  EXPECT_EQ(FindFontAwesomeCode(u"rupee"), 0xF156u);
  for (const IconTableRow& row : FontAwesomeIconTable) {
    EXPECT_GE(row.code, 0xF000u);
    EXPECT_LE(row.code, 0xF2B4u);
  }
}

TEST(IconTableTest, EveryRowIsFoundByItsOwnName) {
  for (const IconTableRow& row : FontAwesomeIconTable) {
    // Two rows with the same name but different codes would fail here, because a lookup can answer
    // just one of them.
    EXPECT_EQ(FindFontAwesomeCode(Name(row.name)), row.code) << Name(row.name).ToUtf8();
  }
  for (const MaterialIconRow& row : MaterialIconTable) {
    // A Material miss answers 0xE88A, so a row that cannot be found shows up as a wrong code,
    // unless 0xE88A is its own code too.
    EXPECT_EQ(LookupMaterialIconCode(Name(row.name)), row.code) << Name(row.name).ToUtf8();
  }
}

TEST(IconTableTest, FontAwesomeRowsOutOfNameOrderAreStillFound) {
  // These rows stand before names that sort ahead of them.
  for (const char16_t* name : {u"comments-o", u"commenting", u"edit", u"edge", u"forumbee", u"font-awesome",
                               u"hourglass-end", u"opera", u"openid", u"registered", u"refresh", u"sign-language"}) {
    EXPECT_TRUE(FindFontAwesomeCode(name).has_value()) << CString(name).ToUtf8();
  }
  // The table is not sorted by name, so a binary search over it could miss rows such as those
  // above.
  EXPECT_FALSE(std::is_sorted(FontAwesomeIconTable.begin(), FontAwesomeIconTable.end(),
                              [](const IconTableRow& a, const IconTableRow& b) { return a.name < b.name; }));
}

TEST(IconTableTest, FontAwesomeLookupIsExactAndCaseSensitive) {
  // A hit is a string of one character, the code itself; a miss is the empty string, also for a
  // prefix of a name or a name with "fa-" in front.
  EXPECT_EQ(LookupFontAwesomeGlyph(u"adjust"), CString(u"\uF042"));
  EXPECT_EQ(LookupFontAwesomeGlyph(u"ADJUST"), CString());
  EXPECT_EQ(LookupFontAwesomeGlyph(u"adjus"), CString());
  EXPECT_EQ(LookupFontAwesomeGlyph(u""), CString());
  EXPECT_EQ(LookupFontAwesomeGlyph(u"fa-adjust"), CString());
}

TEST(IconTableTest, MaterialTableIsInNameOrderWithTheKnownRows) {
  // With a strict comparison, equal neighbours still count as sorted; a repeated name would not be
  // noticed here.
  EXPECT_TRUE(std::is_sorted(MaterialIconTable.begin(), MaterialIconTable.end(),
                             [](const MaterialIconRow& a, const MaterialIconRow& b) { return a.name < b.name; }));
  EXPECT_EQ(MaterialIconTable[0].name, u"3d rotation");
  EXPECT_EQ(MaterialIconTable[0].code, 0xE84Du);
  EXPECT_EQ(MaterialIconTable[1].name, u"ac unit");
  EXPECT_EQ(MaterialIconTable[1].code, 0xEB3Bu);
  EXPECT_EQ(MaterialIconTable[2].code, 0xE190u);
  EXPECT_EQ(MaterialIconTable.back().name, u"zoom out map");
  EXPECT_EQ(MaterialIconTable.back().code, 0xE56Bu);
  for (const MaterialIconRow& row : MaterialIconTable) {
    EXPECT_GE(row.code, 0xE000u);
    EXPECT_LE(row.code, 0xEB4Cu);
    EXPECT_GE(row.category, 0);
    EXPECT_LE(row.category, 15);
  }
}

TEST(IconTableTest, MaterialNamesNotInTheTableGiveTheHomeGlyph) {
  EXPECT_EQ(LookupMaterialIconCode(u"home"), 0xE88Au);
  EXPECT_EQ(LookupMaterialIconCode(u"access alarm"), 0xE190u);
  // Names are matched with spaces and in lower case. The underscore form is a miss, and its answer
  // cannot be told from a real lookup of "home".
  EXPECT_EQ(LookupMaterialIconCode(u"access_alarm"), 0xE88Au);
  EXPECT_EQ(LookupMaterialIconCode(u"Access Alarm"), 0xE88Au);
  EXPECT_EQ(LookupMaterialIconGlyph(u"no such icon"), CString(u"\uE88A"));
  EXPECT_EQ(LookupMaterialIconGlyph(u"zoom out map"), CString(u"\uE56B"));
}

TEST(IconTableTest, HalflingsListRunsFromAsteriskToE260WithTwoCodesTwice) {
  EXPECT_EQ(HalflingsCodeList.front(), 0x2Au);
  EXPECT_EQ(HalflingsCodeList.back(), 0xE260u);
  EXPECT_EQ(std::count(HalflingsCodeList.begin(), HalflingsCodeList.end(), 0xA5u), 2);
  EXPECT_EQ(std::count(HalflingsCodeList.begin(), HalflingsCodeList.end(), 0x20BDu), 2);
  // The list has gaps, so a code between its first and last entry is not necessarily in it.
  EXPECT_EQ(std::count(HalflingsCodeList.begin(), HalflingsCodeList.end(), 0xE004u), 0);
}

TEST(IconTableTest, FallbackCharactersAreLettersDigitsAndPunctuationInKeyboardOrder) {
  EXPECT_EQ(FallbackCharacters.substr(0, 3), u"abc");
  EXPECT_EQ(FallbackCharacters.substr(26, 2), u"AB");
  EXPECT_EQ(FallbackCharacters.substr(52, 10), u"1234567890");
  // Letters fill 0 to 51 and digits 52 to 61. Taking the rest without a length also fixes the end:
  // 32 punctuation marks, first the 11 typed without shift, then the 21 shifted ones, 94
  // characters in all.
  EXPECT_EQ(FallbackCharacters.substr(62), u"`-=[]\\;',./~!@#$%^&*()_+{}|:\"<>?");
}

TEST(IconTableTest, EveryFontAwesomeRowNamesAGlyphOfTheFont) {
  const CFreeTypeFont font(CString::FromUtf8(kFontAwesomeFontFile.string()));
  // Stops here when the font cannot be opened; otherwise one missing package would be reported
  // once per row.
  ASSERT_TRUE(font.IsOpen()) << "fonts-font-awesome is not installed";
  for (const IconTableRow& row : FontAwesomeIconTable) {
    EXPECT_TRUE(font.HasCharacter(row.code)) << Name(row.name).ToUtf8();
  }
  // A counter-check above the table's highest code, 0xF2B4: a HasCharacter that agreed to
  // everything would pass the loop but fail here.
  EXPECT_FALSE(font.HasCharacter(0xF2FF));
}

TEST(IconTableTest, EveryMaterialIconsRowNamesAGlyphOfTheFont) {
  const CFreeTypeFont font(CString::FromUtf8(kMaterialIconsFontFile.string()));
  ASSERT_TRUE(font.IsOpen()) << "fonts-material-design-icons-iconfont is not installed";
  for (const MaterialIconRow& row : MaterialIconTable) {
    EXPECT_TRUE(font.HasCharacter(row.code)) << Name(row.name).ToUtf8();
  }
}

}  // namespace
