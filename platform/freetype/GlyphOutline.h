#pragma once
// The outline of a glyph as a path: points with one type byte each, typed the way the path
// services of the original platform type them.

#include <vector>

#include "platform/Types.h"

// Low bits of a point type; PathPointTypeCloseSubpath closes the figure at that point, the two
// marker bits carry nothing an outline reader needs.
constexpr BYTE PathPointTypeStart = 0x00;
constexpr BYTE PathPointTypeLine = 0x01;
constexpr BYTE PathPointTypeBezier = 0x03;
constexpr BYTE PathPointTypeCloseSubpath = 0x80;
constexpr BYTE PathPointTypeMarkerBits = 0x30;

struct GlyphOutlinePoint {
  double x = 0;
  double y = 0;

  friend bool operator==(const GlyphOutlinePoint&, const GlyphOutlinePoint&) = default;
};

// x to the right, y downwards. A cubic Bezier segment is three points of type
// PathPointTypeBezier: two control points and the end point.
struct GlyphOutline {
  std::vector<GlyphOutlinePoint> points;
  std::vector<BYTE> types;

  bool IsEmpty() const { return points.empty(); }
  void Add(double x, double y, BYTE type) {
    points.push_back({x, y});
    types.push_back(type);
  }

  friend bool operator==(const GlyphOutline&, const GlyphOutline&) = default;
};
