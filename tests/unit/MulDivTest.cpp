/*
 * Runs each row of a table through MulDiv as its own test, comparing number * numerator /
 * denominator with the rounded result.
 */
#include "platform/MulDiv.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct MulDivCase {
  int number;
  int numerator;
  int denominator;
  int expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsTheScaledValueToTheNearestHalvesAwayFromZero) {
  const MulDivCase c = GetParam();
  EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected);
}

// 11 * 96 / 72 is 14.67 and gives 15; 1 * 3 / 2 is 1.5 and gives 2, negated -2. A zero
// denominator, a result past INT_MAX and INT_MIN itself give -1.
INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest,
                         ::testing::Values(MulDivCase{10, 96, 72, 13}, MulDivCase{11, 96, 72, 15},
                                           MulDivCase{-17, 96, 120, -14}, MulDivCase{1, 3, 2, 2},
                                           MulDivCase{-1, 3, 2, -2}, MulDivCase{1, -3, 2, -2}, MulDivCase{1, 3, -2, -2},
                                           MulDivCase{-1, -3, -2, -2}, MulDivCase{13, 96, 96, 13},
                                           MulDivCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, MulDivCase{5, 7, 0, -1},
                                           MulDivCase{INT_MAX, 2, 1, -1}, MulDivCase{INT_MIN, 1, 1, -1}));

}  // namespace
