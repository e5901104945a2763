#pragma once
// The side of the square a menu's trigger button fills: the smaller of its box's width and
// height, computed in 64 bits so that an absurd box bends the size instead of overflowing it.

#include <algorithm>
#include <cstdint>

#include "platform/SaturateToInt.h"
#include "platform/Types.h"

inline int SmallerSideOf(const RECT& box) {
  const std::int64_t width = std::int64_t{box.right} - box.left;
  const std::int64_t height = std::int64_t{box.bottom} - box.top;
  return SaturateToInt(std::min(width, height));
}
