/*
 * Checks the strict reading of numbers and rectangles from option texts: the whole text has to be
 * the number, and anything else throws a CUsageError that names the option.
 */
#include "host/base/NumberParsing.h"

#include <gtest/gtest.h>

#include "host/base/HostError.h"

TEST(NumberParsingTest, AcceptsWholeSigned32BitNumbers) {
  EXPECT_EQ(ParseInt("12", "--id"), 12);
  EXPECT_EQ(ParseInt("-5", "--id"), -5);
  EXPECT_EQ(ParseInt("0", "--id"), 0);
  EXPECT_EQ(ParseInt("2147483647", "--id"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
  // applied.
  EXPECT_EQ(ParseInt("-2147483648", "--id"), -2147483647 - 1);
}

TEST(NumberParsingTest, RejectsAnythingButTheNumberItself) {
  // The two ten-digit texts lie one beyond each end of the range.
  for (const char* text : {"12x", "", " 12", "12 ", "+12", "0x10", "1.5", "2147483648", "-2147483649", "--1"}) {
    EXPECT_THROW(ParseInt(text, "--id"), CUsageError) << '"' << text << '"';
  }
}

TEST(NumberParsingTest, NamesTheOptionAndTheTextInItsMessage) {
  try {
    ParseInt("12x", "--id");
    // Reached only when nothing was thrown; without it the test would pass silently.
    FAIL() << "no error";
  } catch (const CUsageError& error) {
    EXPECT_STREQ(error.what(), "--id must be a whole number, not \"12x\"");
  }
}

TEST(NumberParsingTest, ReadsARectangleAsLeftTopRightBottom) {
  EXPECT_EQ(ParseRect("10,-20,310,220", "--rect"), (RECT{10, -20, 310, 220}));
}

TEST(NumberParsingTest, RejectsARectangleWithoutExactlyFourNumbers) {
  for (const char* text : {"1,2,3", "1,2,3,4,5", "1,2,,4", "1,2,3,4x", "", "1;2;3;4", "1, 2,3,4"}) {
    EXPECT_THROW(ParseRect(text, "--rect"), CUsageError) << '"' << text << '"';
  }
}
