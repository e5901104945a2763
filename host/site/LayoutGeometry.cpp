/*
 * Works in 64 bits, so that sums and differences of coordinates cannot overflow, and narrows to
 * LONG only after clamping or saturating. HitTestBoxes answers a box and its part; DragBox takes
 * that part with the box as it stood when the drag began and the whole distance since, not the
 * step from the last mouse position. DragBox, PlacedBox and DrawnBox all end in SizedBox, which
 * applies the minimum size and the page's limits.
 */
#include "host/site/LayoutGeometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/SaturateToInt.h"

namespace {

constexpr std::int64_t kLargest = std::numeric_limits<LONG>::max();

struct Edges {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

Edges EdgesOf(BoxPart part) {
  switch (part) {
    case BoxPart::kBody: return {true, true, true, true};
    case BoxPart::kLeft: return {true, false, false, false};
    case BoxPart::kTopLeft: return {true, true, false, false};
    case BoxPart::kTop: return {false, true, false, false};
    case BoxPart::kTopRight: return {false, true, true, false};
    case BoxPart::kRight: return {false, false, true, false};
    case BoxPart::kBottomRight: return {false, false, true, true};
    case BoxPart::kBottom: return {false, false, false, true};
    case BoxPart::kBottomLeft: return {true, false, false, true};
  }
  return {};
}

// With side 7 around x = 100 the square runs from 97 to 104, the right edge excluded, so pixel 100
// is its middle. Squares may hang off the page: around 0 it starts at -3.
RECT SquareAround(std::int64_t x, std::int64_t y, int side) {
  const std::int64_t before = side / 2;
  return RECT{SaturateToInt(x - before), SaturateToInt(y - before), SaturateToInt(x - before + side),
              SaturateToInt(y - before + side)};
}

// One axis of a resize: the moving edge follows the mouse, the other stays, and the extent
// never falls below the minimum nor reaches off the page.
void ResizeAxis(std::int64_t& low, std::int64_t& high, bool lowMoves, bool highMoves, std::int64_t delta,
                std::int64_t minimum) {
  // With low 20, high 50 and minimum 10, a delta of 40 stops low at 40, and a delta of -30 stops
  // it at 0.
  if (lowMoves) low = std::max<std::int64_t>(0, std::min(low + delta, high - minimum));
  if (highMoves) high = std::min(kLargest, std::max(high + delta, low + minimum));
}

// One axis of a move: the extent is kept and the box stays between 0 and the largest coordinate.
void MoveAxis(std::int64_t& low, std::int64_t& high, std::int64_t delta) {
  const std::int64_t extent = high - low;
  // Limiting low alone and deriving high from it keeps the extent: 10 to 40 moved by -25 becomes 0
  // to 30, not 0 to 15.
  low = std::max<std::int64_t>(0, std::min(low + delta, kLargest - extent));
  high = low + extent;
}

// A box of at least the minimum size from its left and top, pulled back onto the page.
RECT SizedBox(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height, SIZE minimum) {
  const SIZE usable = UsableMinimum(minimum);
  // The size is settled before the position, whose upper limit depends on it. As the width is at
  // most kLargest, that limit is never below 0, which std::clamp needs.
  width = std::clamp<std::int64_t>(width, usable.cx, kLargest);
  height = std::clamp<std::int64_t>(height, usable.cy, kLargest);
  left = std::clamp<std::int64_t>(left, 0, kLargest - width);
  top = std::clamp<std::int64_t>(top, 0, kLargest - height);
  return RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + width),
              static_cast<LONG>(top + height)};
}

}  // namespace

SIZE UsableMinimum(SIZE minimum) { return SIZE{std::max<LONG>(minimum.cx, 1), std::max<LONG>(minimum.cy, 1)}; }

bool BoxContains(const RECT& box, POINT point) {
  // Right and bottom lie outside the box, so boxes that touch share no pixel and an empty box
  // contains no point.
  return point.x >= box.left && point.x < box.right && point.y >= box.top && point.y < box.bottom;
}

std::vector<BoxHandle> HandlesOf(const RECT& box, int handleSize) {
  const std::int64_t middleX = (std::int64_t{box.left} + box.right) / 2;
  const std::int64_t middleY = (std::int64_t{box.top} + box.bottom) / 2;
  // The last pixel inside the box, since its right edge is excluded: a box from 10 to 110 has its
  // right handles centred on 109.
  const std::int64_t right = std::int64_t{box.right} - 1;
  const std::int64_t bottom = std::int64_t{box.bottom} - 1;
  // The order matters on small boxes whose handles overlap: HitTestBoxes takes the first match, so
  // the top-left handle wins.
  return {
      {BoxPart::kTopLeft, SquareAround(box.left, box.top, handleSize)},
      {BoxPart::kTop, SquareAround(middleX, box.top, handleSize)},
      {BoxPart::kTopRight, SquareAround(right, box.top, handleSize)},
      {BoxPart::kRight, SquareAround(right, middleY, handleSize)},
      {BoxPart::kBottomRight, SquareAround(right, bottom, handleSize)},
      {BoxPart::kBottom, SquareAround(middleX, bottom, handleSize)},
      {BoxPart::kBottomLeft, SquareAround(box.left, bottom, handleSize)},
      {BoxPart::kLeft, SquareAround(box.left, middleY, handleSize)},
  };
}

std::optional<BoxHit> HitTestBoxes(const std::vector<RECT>& boxes, std::optional<std::size_t> selected, POINT point,
                                   int handleSize) {
  // An index past the end counts as no selection.
  if (selected && *selected < boxes.size()) {
    for (const BoxHandle& handle : HandlesOf(boxes[*selected], handleSize)) {
      if (BoxContains(handle.square, point)) return BoxHit{*selected, handle.part};
    }
  }
  // The test reads i before lowering it, so box 0 is still visited and an empty list ends at once
  // without wrapping.
  for (std::size_t i = boxes.size(); i-- > 0;) {
    if (BoxContains(boxes[i], point)) return BoxHit{i, BoxPart::kBody};
  }
  return std::nullopt;
}

RECT DragBox(const RECT& start, BoxPart part, LONG dx, LONG dy, SIZE minimum) {
  const SIZE usable = UsableMinimum(minimum);
  std::int64_t left = start.left;
  std::int64_t top = start.top;
  // A start box below the minimum is first widened to the right and downwards, so that ResizeAxis
  // begins with an extent that is large enough.
  std::int64_t right = std::max<std::int64_t>(start.right, left + usable.cx);
  std::int64_t bottom = std::max<std::int64_t>(start.bottom, top + usable.cy);
  if (part == BoxPart::kBody) {
    MoveAxis(left, right, dx);
    MoveAxis(top, bottom, dy);
  } else {
    const Edges edges = EdgesOf(part);
    ResizeAxis(left, right, edges.left, edges.right, dx, usable.cx);
    ResizeAxis(top, bottom, edges.top, edges.bottom, dy, usable.cy);
  }
  // Also brings back a box that started off the page: -5 to 20 with its right edge dragged by 0
  // becomes 0 to 25.
  return SizedBox(left, top, right - left, bottom - top, minimum);
}

RECT PlacedBox(POINT at, SIZE size, SIZE minimum) { return SizedBox(at.x, at.y, size.cx, size.cy, minimum); }

RECT DrawnBox(POINT from, POINT to, SIZE minimum) {
  const std::int64_t left = std::min(from.x, to.x);
  const std::int64_t top = std::min(from.y, to.y);
  // From (30, 40) to (10, 60) the box starts at (10, 40) and is 20 by 20. Two equal points give a
  // box of the minimum size.
  return SizedBox(left, top, std::int64_t{std::max(from.x, to.x)} - left, std::int64_t{std::max(from.y, to.y)} - top,
                  minimum);
}
