/*
 * Checks two text helpers against tables of inputs and expected answers: reading the number at the
 * start of a text, and cutting one field out of a separated text.
 */
#include "platform/TextToInt.h"

#include <gtest/gtest.h>

#include "platform/ExtractSubString.h"

TEST(TextToIntTest, ReadsTheLeadingNumberLikeTheRuntimeLibrary) {
  struct Case {
    const char16_t* text;
    int value;
  };
  // Leading blanks and one sign are accepted, and reading ends at the first other character.
  // Values out of range stop at the nearest limit. The no-break space is not skipped as a blank.
  const Case cases[] = {
      {u"12", 12},
      {u"12|x", 12},
      {u" \t\r\n-7px", -7},
      {u"+5", 5},
      {u"", 0},
      {u"x12", 0},
      {u"- 3", 0},
      {u"--3", 0},
      {u"2147483647", 2147483647},
      {u"2147483648", 2147483647},
      {u"-2147483648", -2147483647 - 1},
      {u"-99999999999999999999", -2147483647 - 1},
      {u"\u00a012", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextToInt(c.text), c.value) << CString(c.text).ToUtf8();
  }
}

TEST(TextToIntTest, ExtractSubStringAnswersOneFieldOrNothing) {
  struct Case {
    const char16_t* text;
    int index;
    BOOL found;
    const char16_t* field;
  };
  // An empty field between two separators is found, and an empty text has one empty field, so only
  // the returned BOOL tells "empty" from "missing".
  const Case cases[] = {
      {u"pdf|files", 0, TRUE, u"pdf"}, {u"pdf|files", 1, TRUE, u"files"},
      {u"pdf|files", 2, FALSE, u""},   {u"pdf", 0, TRUE, u"pdf"},
      {u"pdf", 1, FALSE, u""},         {u"a||c", 1, TRUE, u""},
      {u"a||c", 2, TRUE, u"c"},        {u"", 0, TRUE, u""},
      {u"a|b", -1, FALSE, u""},
  };
  for (const Case& c : cases) {
    // Filled beforehand to show that a miss also clears the field.
    CString field(u"stale");
    EXPECT_EQ(AfxExtractSubString(field, c.text, c.index), c.found) << CString(c.text).ToUtf8() << " " << c.index;
    EXPECT_EQ(field, c.field) << CString(c.text).ToUtf8() << " " << c.index;
  }
  CString field;
  // The fourth argument replaces the default separator '|'.
  EXPECT_TRUE(AfxExtractSubString(field, u"a,b", 1, u','));
  EXPECT_EQ(field, u"b");
}
