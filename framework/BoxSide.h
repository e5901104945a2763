#pragma once
// The side of the square a menu's trigger button fills: the smaller of its box's width and
// height, computed in 64 bits so that an absurd box bends the size instead of overflowing it.

#include <algorithm>
#include <cstdint>

#include "platform/SaturateToInt.h"
#include "platform/Types.h"

// The side in 64 bits, for geometry that goes on from it before coming back into an int.
inline std::int64_t SmallerSideOfInt64(const RECT& box) {
  const std::int64_t width = std::int64_t{box.right} - box.left;
  const std::int64_t height = std::int64_t{box.bottom} - box.top;
  return std::min(width, height);
}

inline int SmallerSideOf(const RECT& box) { return SaturateToInt(SmallerSideOfInt64(box)); }
