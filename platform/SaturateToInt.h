#pragma once
// Coordinates and sizes computed in 64 bits and brought back into the range of an int, so that
// extreme stored settings bend the geometry instead of overflowing it.

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int SaturateToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
