/*
 * Checks two text rules for dialogs: reading a whole number from a field, and removing mnemonic
 * marks from a label.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/ui/rules/DialogInteger.h"
#include "framework/ui/rules/MnemonicText.h"

TEST(DialogFieldTextTest, ANumberFieldTakesASignedDecimalWithWhiteSpaceAroundAndNothingElse) {
  struct Case {
    std::u16string text;
    std::optional<int> number;
  };
  // White space is accepted around the number but not inside it, so "1 2" and "- 1" fail. The
  // lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
  const Case cases[] = {
      {u"0", 0},
      {u"255", 255},
      {u"-5", -5},
      {u"+7", 7},
      {u" \t42 \r\n", 42},
      {u"007", 7},
      {u"2147483647", 2147483647},
      {u"-2147483648", -2147483647 - 1},
      {u"", std::nullopt},
      {u"   ", std::nullopt},
      {u"-", std::nullopt},
      {u"12px", std::nullopt},
      {u"1 2", std::nullopt},
      {u"1.5", std::nullopt},
      {u"0x10", std::nullopt},
      {u"--1", std::nullopt},
      {u"- 1", std::nullopt},
      {u"\u0661", std::nullopt},  // digits of other scripts are not decimal digits here
      // Beyond an int: taking it would store another number than the one shown.
      {u"2147483648", std::nullopt},
      {u"-2147483649", std::nullopt},
      {u"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    // The message narrows each UTF-16 unit to a char, which keeps ASCII readable.
    EXPECT_EQ(ParseDialogInteger(c.text), c.number) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(DialogFieldTextTest, ALabelIsReadWithoutItsMnemonicMarks) {
  EXPECT_EQ(WithoutMnemonics(u"Te&xt:"), u"Text:");
  EXPECT_EQ(WithoutMnemonics(u"&Add..."), u"Add...");
  EXPECT_EQ(WithoutMnemonics(u"Move &Up"), u"Move Up");
  EXPECT_EQ(WithoutMnemonics(u"Fish && Chips"), u"Fish & Chips");
  // Marks are read from the left: the first two make one literal ampersand, and the third marks
  // the S and disappears.
  EXPECT_EQ(WithoutMnemonics(u"&&&Save"), u"&Save");
  EXPECT_EQ(WithoutMnemonics(u"Trailing&"), u"Trailing");
  EXPECT_EQ(WithoutMnemonics(u"<<"), u"<<");
  EXPECT_EQ(WithoutMnemonics(u""), u"");
}
