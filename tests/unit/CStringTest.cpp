/*
 * Checks CString's printf-style formatting, position searches, replacement and UTF-8 conversion
 * against literal results.
 */
#include "platform/CString.h"

#include <gtest/gtest.h>

TEST(CStringTest, FormatsNumbersAndTextLikePrintf) {
  CString text;
  // 0x0A is padded to "0A", and 0.196 rounds to 0.20 at two decimals.
  text.Format(u"#%02X%02X%02X %d %s %0.2f %%", 0x42u, 0x0Au, 0xFFu, -50, u"ab", 0.196);
  EXPECT_EQ(text.ToUtf8(), "#420AFF -50 ab 0.20 %");
}

TEST(CStringTest, FindsAndCutsByPosition) {
  const CString text(u"file://C:/docs/report.pdf");
  EXPECT_EQ(text.Find(u"file://"), 0);
  EXPECT_EQ(text.ReverseFind(u'/'), 14);
  EXPECT_EQ(text.Mid(15).ToUtf8(), "report.pdf");
  EXPECT_EQ(text.Left(4).ToUtf8(), "file");
  EXPECT_EQ(text.Right(3).ToUtf8(), "pdf");
  // The text has 25 units, so a search starting at 100 finds nothing.
  EXPECT_EQ(text.Find(u'x', 100), -1);
}

TEST(CStringTest, ReplacesEveryOccurrenceAndCountsThem) {
  CString text(u"$ID$ and $ID$-button");
  EXPECT_EQ(text.Replace(u"$ID$", u"m1"), 2);
  EXPECT_EQ(text.ToUtf8(), "m1 and m1-button");
}

TEST(CStringTest, ConvertsUtf8BothWaysIncludingAstralCharacters) {
  const CString text = CString::FromUtf8("R\xC3\xA9sum\xC3\xA9 \xF0\x9F\x8F\xA0");
  // Lengths count UTF-16 units: six letters, a space and a surrogate pair make 9.
  EXPECT_EQ(text.GetLength(), 9);
  EXPECT_EQ(text.ToUtf8(), "R\xC3\xA9sum\xC3\xA9 \xF0\x9F\x8F\xA0");
  CString bad;
  EXPECT_FALSE(CString::TryFromUtf8("\xC3", bad));
}
