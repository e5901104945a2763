/*
 * Pins the small text functions behind icon map entries: cutting a field, making a class name,
 * recognising a family and converting between a code field, a character code and glyph text. Most
 * edge cases are rows of a table, and each failure message names its row.
 */
#include "framework/icons/GlyphText.h"
#include "orbalis/icons/IconClassName.h"
#include "orbalis/icons/IconFamilies.h"
#include "orbalis/icons/IconMapEntry.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
  const char16_t* text;
  int n;
  const char16_t* field;
};

TEST(IconMapEntryTest, ExtractFieldCutsBetweenSeparators) {
  // Fields count from zero. A field past the last reads as empty, just like a field with nothing
  // in it, so the result cannot tell the two apart.
  const FieldCase cases[] = {
      {u"adjust|f042", 0, u"adjust"},
      {u"adjust|f042", 1, u"f042"},
      {u"adjust|f042", 2, u""},
      {u"a|b|c", 2, u"c"},
      {u"a|b|c", 3, u""},
      {u"|||", 0, u""},
      {u"|||", 1, u""},
      {u"|||", 2, u""},
      {u"", 0, u""},
      {u"no separator", 0, u"no separator"},
      {u"no separator", 1, u""},
      {u"a||c", 1, u""},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(ExtractField(c.text, c.n), CString(c.field)) << CString(c.text).ToUtf8() << " field " << c.n;
  }
}

TEST(IconMapEntryTest, ClassNamesTurnSpacesAndDotsIntoHyphens) {
  EXPECT_EQ(MakeIconClassName(u"arrow up.big"), CString(u"arrow-up-big"));
  EXPECT_EQ(MakeIconClassName(u"access alarm"), CString(u"access-alarm"));
  EXPECT_EQ(MakeIconClassName(u"youtube-square"), CString(u"youtube-square"));
  // Each character is replaced one for one, with no trimming or merging: three in, three hyphens
  // out.
  EXPECT_EQ(MakeIconClassName(u" .."), CString(u"---"));
}

TEST(IconMapEntryTest, FamilyTestsCompareAsTheFamiliesAreSpelled) {
  EXPECT_TRUE(IsFontAwesomeFamily(u"Font Awesome"));
  EXPECT_TRUE(IsFontAwesomeFamily(u"FontAwesome"));
  EXPECT_FALSE(IsFontAwesomeFamily(u"font awesome"));
  EXPECT_FALSE(IsFontAwesomeFamily(u"Font Awesome 5 Solid"));
  EXPECT_TRUE(IsMaterialIconsFamily(u"Material Icons"));
  EXPECT_FALSE(IsMaterialIconsFamily(u"material icons"));
  EXPECT_TRUE(IsHalflingsFamily(u"GLYPHICONS Halflings"));
  EXPECT_TRUE(IsHalflingsFamily(u"glyphicons halflings"));
  EXPECT_FALSE(IsHalflingsFamily(u"Glyphicons"));
}

struct CodeCase {
  const char16_t* field;
  char32_t code;
};

TEST(IconMapEntryTest, FieldOneIsTheGlyphItselfOrItsHexadecimalCode) {
  // A single character stands for itself, so "a" is U+0061 and not 0x0A; a surrogate pair counts
  // as one character. Longer text is hexadecimal up to the first other character, so "e0zz" gives
  // 0xE0. A value above 0x10FFFF keeps its low 16 bits: 0x12345678 gives 0x5678.
  const CodeCase cases[] = {
      {u"a", U'a'},
      {u"7", U'7'},
      {u"|", U'|'},
      {u"f042", 0xF042},
      {u"F042", 0xF042},
      {u"0xe001", 0xE001},
      {u"0XE001", 0xE001},
      {u"e0zz", 0xE0},
      {u"zz", 0},
      {u"", 0},
      {u"1f600", 0x1F600},
      {u"10ffff", 0x10FFFF},
      {u"12345678", 0x5678},
      {u"fffffffff", 0xFFFF},
      {u"\U0001F600", 0x1F600},
  };
  for (const CodeCase& c : cases) {
    EXPECT_EQ(GlyphCodeOfField(c.field), c.code) << CString(c.field).ToUtf8();
  }
}

TEST(IconMapEntryTest, GlyphTextIsOneUnitOrASurrogatePair) {
  EXPECT_EQ(GlyphTextOfCode(0xF042), CString(u"\uF042"));
  // Code 0 makes a text of one zero character, not an empty text.
  EXPECT_EQ(GlyphTextOfCode(0), CString(u'\0', 1));
  EXPECT_EQ(GlyphTextOfCode(0x1F600), CString(u"\U0001F600"));
  EXPECT_EQ(CodeOfGlyphText(u"\U0001F600"), 0x1F600u);
  EXPECT_EQ(CodeOfGlyphText(u"\uF042"), 0xF042u);
  EXPECT_EQ(CodeOfGlyphText(u""), 0u);
}

}  // namespace
