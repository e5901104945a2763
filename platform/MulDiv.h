#pragma once
// Scales a number by a ratio the way the original platform does: the product is formed in
// 64 bits and the quotient rounded to the nearest integer, halves away from zero.

#include <cstdint>
#include <limits>

// -1 when the divisor is 0 or the result does not fit in an int.
constexpr int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  std::int64_t divisor = denominator;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  const std::int64_t half = divisor / 2;
  const std::int64_t quotient = product >= 0 ? (product + half) / divisor : (product - half) / divisor;
  if (quotient > std::numeric_limits<int>::max() || quotient < -std::numeric_limits<int>::max()) return -1;
  return static_cast<int>(quotient);
}
