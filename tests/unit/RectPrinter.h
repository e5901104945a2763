#pragma once
// Rectangles and points in failure messages as (left, top, right, bottom) and (x, y).

#include <ostream>

#include "platform/Types.h"

inline std::ostream& operator<<(std::ostream& out, const RECT& rect) {
  return out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

inline std::ostream& operator<<(std::ostream& out, const POINT& point) {
  return out << "(" << point.x << ", " << point.y << ")";
}
