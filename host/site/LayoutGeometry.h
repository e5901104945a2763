#pragma once
// The geometry of the editor window's page: which part of which box lies under the mouse,
// and where a box goes when it is dragged, resized, placed or drawn. Boxes stay on the page
// (left and top not negative), never smaller than their object's minimum size and never
// beyond the largest coordinate.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/Types.h"

// The part of a box that a drag takes hold of: the body moves it, an edge or a corner
// resizes it.
enum class BoxPart { kBody, kLeft, kTopLeft, kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft };

struct BoxHit {
  std::size_t index = 0;
  BoxPart part = BoxPart::kBody;
};

// The side of the square handles drawn around the selected box, in page pixels.
inline constexpr int kHandleSize = 7;

// The eight handles of a box, one per resizing part, centred on its corners and edges.
struct BoxHandle {
  BoxPart part;
  RECT square;
};
std::vector<BoxHandle> HandlesOf(const RECT& box, int handleSize = kHandleSize);

// What lies under the point: a handle of the selected box first, then the topmost box (the
// last in drawing order) whose area holds the point; nothing on empty page.
std::optional<BoxHit> HitTestBoxes(const std::vector<RECT>& boxes, std::optional<std::size_t> selected, POINT point,
                                   int handleSize = kHandleSize);

// The box after its part was dragged by (dx, dy) from where it stood at the start. Moving
// keeps the size; resizing keeps the opposite edges where they were.
RECT DragBox(const RECT& start, BoxPart part, LONG dx, LONG dy, SIZE minimum);

// A box of the given size with its top-left corner at the point.
RECT PlacedBox(POINT at, SIZE size, SIZE minimum);
// The box spanned by two corners, in either order, at least the minimum size.
RECT DrawnBox(POINT from, POINT to, SIZE minimum);

// The minimum a plug-in states, made at least one pixel on each side.
SIZE UsableMinimum(SIZE minimum);

bool BoxContains(const RECT& box, POINT point);
