// Rounding, short decimals, indentation and the easing list shared by both style sheets.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/Formatting.h"
#include "orbalis/CZelvoraExtension.h"
#include "varneth/CZelvoraExtension.h"

namespace {

// Values go to the nearest integer, with halves moving away from zero on both sides: 2.5 gives 3
// and -2.5 gives -3, where rounding half to even would give 2 and -2.
TEST(RoundHalfAwayTest, RoundsHalvesAwayFromZeroAndTruncatesTheRest) {
  const struct {
    double value;
    int expected;
  } cases[] = {
      {0.0, 0},   {4.8, 5},   {4.4, 4},   {0.5, 1}, {2.5, 3},  {1.4999, 1}, {-0.5, -1},
      {-2.5, -3}, {-4.8, -5}, {-4.4, -4}, {0.4, 0}, {-0.4, 0}, {7.0, 7},    {-7.0, -7},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfAway(c.value), c.expected) << c.value;
}

TEST(RoundHalfAwayTest, SingleBarHeightsOfTheTriggerIconRoundAsWritten) {
  // The bar height is a fifth of the icon width in single precision.
  EXPECT_EQ(RoundHalfAway(24.0f / 5.0f), 5);
  // A width of 2 gives 0.4 and so a height of 0, while a width of 3 gives 0.6 and a height of 1.
  EXPECT_EQ(RoundHalfAway(2.0f / 5.0f), 0);
  EXPECT_EQ(RoundHalfAway(3.0f / 5.0f), 1);
  EXPECT_EQ(RoundHalfAway(-12.0f / 5.0f), -2);
}

// Converting an out-of-range double or a NaN to int is undefined in C++, so these inputs need an
// answer decided before the conversion: the nearer end of the range, or 0 for NaN.
TEST(RoundHalfAwayTest, ValuesBeyondTheIntegerRangeStopAtItsEnds) {
  EXPECT_EQ(RoundHalfAway(1e20), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundHalfAway(-1e20), std::numeric_limits<int>::min());
  EXPECT_EQ(RoundHalfAway(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundHalfAway(std::nan("")), 0);
}

// Rounding comes before the zeros are dropped: 0.996 becomes 1.00 and then "1", and 0.004 becomes
// 0.00 and then "0". Only zeros at the end of the decimals go, so "100" and "1.05" keep theirs.
TEST(FormatDecimalTest, WritesAtMostTwoDecimalsWithoutTrailingZeros) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {9.6, "9.6"},         {4.8, "4.8"},   {5.0, "5"},     {10.0, "10"},   {0.0, "0"},
      {100.0, "100"},       {2.25, "2.25"}, {2.5, "2.5"},   {0.004, "0"},   {0.996, "1"},
      {12.345678, "12.35"}, {-4.8, "-4.8"}, {-10.0, "-10"}, {1.05, "1.05"}, {20.10, "20.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDecimal(c.value).ToUtf8(), c.expected) << c.value;
}

TEST(FormatDecimalTest, SinglePrecisionBarSizesKeepTheirShortForm) {
  // In single precision 4.8 is about 4.8000002 and 1.4 about 1.39999998. Two decimals hide the
  // difference, so no stray digits reach the style sheet.
  const float bar = 24.0f / 5.0f;
  EXPECT_EQ(FormatDecimal(bar).ToUtf8(), "4.8");
  EXPECT_EQ(FormatDecimal(bar + bar).ToUtf8(), "9.6");
  EXPECT_EQ(FormatDecimal(7.0f / 5.0f).ToUtf8(), "1.4");
  EXPECT_EQ(FormatDecimal(25.0f / 5.0f).ToUtf8(), "5");
}

TEST(IndentTest, ThreeSpacesPerLevel) {
  EXPECT_EQ(Indent(0).ToUtf8(), "");
  EXPECT_EQ(Indent(1).ToUtf8(), "   ");
  EXPECT_EQ(Indent(2).ToUtf8(), "      ");
  EXPECT_EQ(Indent(4).ToUtf8(), std::string(12, ' '));
  // A negative level gives no indentation instead of a negative repeat count.
  EXPECT_EQ(Indent(-1).ToUtf8(), "");
}

TEST(EasingTimingFunctionTest, IndexesTheListAndGivesNothingOutsideIt) {
  EXPECT_EQ(EasingTimingFunction(0).ToUtf8(), "linear");
  EXPECT_EQ(EasingTimingFunction(1).ToUtf8(), "ease");
  EXPECT_EQ(EasingTimingFunction(2).ToUtf8(), "ease-in");
  EXPECT_EQ(EasingTimingFunction(3).ToUtf8(), "ease-out");
  EXPECT_EQ(EasingTimingFunction(4).ToUtf8(), "ease-in-out");
  EXPECT_EQ(EasingTimingFunction(5).ToUtf8(), "cubic-bezier(0.680, -0.550, 0.265, 1.550)");
  // The list has six entries, 0 to 5. The values -1 and 6 sit just past its ends, and the integer
  // limits show that the bounds hold for any distance.
  for (const int outside : {-1, 6, 7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    EXPECT_EQ(EasingTimingFunction(outside).ToUtf8(), "") << outside;
  }
}

// The expected value comes from the shared function, not from literals, so this test checks only
// that each plugin passes its easing field on, including values outside the list. The two classes
// share a name and are told apart by namespace.
TEST(EasingTimingFunctionTest, BothPluginsAnswerTheirEasingFromTheSameList) {
  orbalis::CZelvoraExtension orbalisMenu;
  varneth::CZelvoraExtension varnethMenu;
  for (const int easing : {-1, 0, 1, 2, 3, 4, 5, 6}) {
    orbalisMenu.easing = easing;
    varnethMenu.easing = easing;
    EXPECT_EQ(orbalisMenu.GetEasing(), EasingTimingFunction(easing)) << easing;
    EXPECT_EQ(varnethMenu.GetEasing(), EasingTimingFunction(easing)) << easing;
  }
}

}  // namespace
