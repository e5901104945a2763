/*
 * Checks the arithmetic behind editing boxes on a page with the mouse: which box or handle a point
 * hits, and where a box ends up when it is dragged, placed or drawn. Right and bottom edges lie
 * just outside a box, so its width is right minus left. Results are compared as
 * "left,top,right,bottom" texts, which keeps the expected boxes readable in the cases and in
 * failures.
 */
#include <gtest/gtest.h>

#include <limits>

#include "host/site/LayoutGeometry.h"

namespace {

// Used to push boxes to the far end of the number range, where a plain addition would overflow.
constexpr LONG kLargest = std::numeric_limits<LONG>::max();
// Width and height differ, so a mix-up of the two shows in the results.
constexpr SIZE kMinimum{10, 20};

std::string Text(const RECT& box) {
  return std::to_string(box.left) + "," + std::to_string(box.top) + "," + std::to_string(box.right) + "," +
         std::to_string(box.bottom);
}

// The point 99,99 shows the order: with nothing selected it hits box 1, which lies on top, but
// with box 0 selected it hits that box's bottom right handle.
TEST(LayoutGeometryTest, FindsTheSelectedBoxsHandlesFirstThenTheTopmostBoxUnderThePoint) {
  const std::vector<RECT> boxes = {{0, 0, 100, 100}, {50, 50, 150, 150}, {300, 300, 310, 310}};
  struct Case {
    std::optional<std::size_t> selected;
    POINT point;
    std::optional<std::size_t> index;
    BoxPart part;
  };
  const std::vector<Case> cases = {
      {std::nullopt, {10, 10}, 0, BoxPart::kBody},
      {std::nullopt, {60, 60}, 1, BoxPart::kBody},  // the later box lies on top
      {std::nullopt, {99, 99}, 1, BoxPart::kBody},
      {std::nullopt, {150, 150}, std::nullopt, BoxPart::kBody},  // right and bottom edges lie outside
      {std::nullopt, {200, 10}, std::nullopt, BoxPart::kBody},
      // Only the selected box has handles; they reach a little beyond its edges.
      {std::nullopt, {-2, -2}, std::nullopt, BoxPart::kBody},
      {0, {-2, -2}, 0, BoxPart::kTopLeft},
      {0, {99, 99}, 0, BoxPart::kBottomRight},  // the handle of the box below wins over the box on top
      {0, {50, 0}, 0, BoxPart::kTop},
      {0, {101, 50}, 0, BoxPart::kRight},
      {0, {0, 50}, 0, BoxPart::kLeft},
      {0, {50, 99}, 0, BoxPart::kBottom},
      {0, {99, 0}, 0, BoxPart::kTopRight},
      {0, {0, 99}, 0, BoxPart::kBottomLeft},
      {1, {60, 60}, 1, BoxPart::kBody},
      {7, {10, 10}, 0, BoxPart::kBody},  // a selection beyond the boxes has no handles
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    const std::optional<BoxHit> hit = HitTestBoxes(boxes, c.selected, c.point);
    ASSERT_EQ(hit.has_value(), c.index.has_value());
    // Where nothing is hit, the part named in the case is only a filler and is not compared.
    if (!hit) continue;
    EXPECT_EQ(hit->index, *c.index);
    EXPECT_EQ(hit->part, c.part);
  }
}

// The box is 100 by 60. Dragging its right edge by -95 would leave a width of 5, so the edge stops
// at 110; dragging the left edge by 500 would pass the right one, so it stops at 190. A side
// handle ignores movement along its edge, as the 99 in the kRight case shows.
TEST(LayoutGeometryTest, MovesKeepingTheSizeAndResizesKeepingTheOppositeEdgesWithinTheMinimumAndThePage) {
  const RECT start{100, 100, 200, 160};
  struct Case {
    BoxPart part;
    LONG dx;
    LONG dy;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {BoxPart::kBody, 25, -30, "125,70,225,130"},
      {BoxPart::kBody, -500, -500, "0,0,100,60"},  // stays on the page, size kept
      {BoxPart::kBody, kLargest, 0, std::to_string(kLargest - 100) + ",100," + std::to_string(kLargest) + ",160"},
      {BoxPart::kRight, 40, 99, "100,100,240,160"},
      {BoxPart::kRight, -95, 0, "100,100,110,160"},  // not below the minimum width
      {BoxPart::kLeft, -30, 0, "70,100,200,160"},
      {BoxPart::kLeft, 500, 0, "190,100,200,160"},  // the right edge stays
      {BoxPart::kLeft, -500, 0, "0,100,200,160"},
      {BoxPart::kTop, 0, 55, "100,140,200,160"},  // not below the minimum height
      {BoxPart::kBottom, 0, -100, "100,100,200,120"},
      {BoxPart::kTopLeft, -10, -20, "90,80,200,160"},
      {BoxPart::kTopRight, 10, -20, "100,80,210,160"},
      {BoxPart::kBottomLeft, -10, 20, "90,100,200,180"},
      {BoxPart::kBottomRight, 1000, 1000, "100,100,1200,1160"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Text(DragBox(start, c.part, c.dx, c.dy, kMinimum)), c.expected);
  }
}

TEST(LayoutGeometryTest, GrowsABoxSmallerThanItsMinimumAsSoonAsItIsDragged) {
  // Even a drag by nothing brings the 3 by 3 box up to 10 by 20, with its top left corner kept.
  EXPECT_EQ(Text(DragBox(RECT{5, 5, 8, 8}, BoxPart::kBody, 0, 0, kMinimum)), "5,5,15,25");
  EXPECT_EQ(Text(DragBox(RECT{5, 5, 8, 8}, BoxPart::kRight, 1, 0, SIZE{0, -3})), "5,5,9,8");
}

TEST(LayoutGeometryTest, PlacesAndDrawsBoxesOfAtLeastTheMinimumSizeOnThePage) {
  EXPECT_EQ(Text(PlacedBox(POINT{30, 40}, SIZE{64, 64}, kMinimum)), "30,40,94,104");
  EXPECT_EQ(Text(PlacedBox(POINT{30, 40}, SIZE{4, 4}, kMinimum)), "30,40,40,60");
  // A place off the page moves the box and keeps its size: the left edge goes from -5 to 0, and
  // the top goes back by the height of 64.
  EXPECT_EQ(Text(PlacedBox(POINT{-5, kLargest}, SIZE{64, 64}, kMinimum)),
            "0," + std::to_string(kLargest - 64) + ",64," + std::to_string(kLargest));
  // The two points may come in either order. A box drawn too small, 3 by 2 in the next case, grows
  // to the minimum, and with a minimum of zero it still covers one unit each way.
  EXPECT_EQ(Text(DrawnBox(POINT{200, 300}, POINT{100, 150}, kMinimum)), "100,150,200,300");
  EXPECT_EQ(Text(DrawnBox(POINT{100, 100}, POINT{103, 102}, kMinimum)), "100,100,110,120");
  EXPECT_EQ(Text(DrawnBox(POINT{5, 5}, POINT{5, 5}, SIZE{0, 0})), "5,5,6,6");
}

TEST(LayoutGeometryTest, PutsTheEightHandlesOnTheCornersAndEdgeMiddles) {
  const std::vector<BoxHandle> handles = HandlesOf(RECT{0, 0, 101, 51}, 7);
  ASSERT_EQ(handles.size(), 8u);
  EXPECT_EQ(handles[0].part, BoxPart::kTopLeft);
  EXPECT_EQ(Text(handles[0].square), "-3,-3,4,4");
  EXPECT_EQ(handles[4].part, BoxPart::kBottomRight);
  // The last column inside the box is 100 and the last row 50, so the 7 wide square reaches 3 to
  // each side of that point: 97 to 104 and 47 to 54.
  EXPECT_EQ(Text(handles[4].square), "97,47,104,54");
  EXPECT_EQ(handles[1].part, BoxPart::kTop);
  EXPECT_EQ(Text(handles[1].square), "47,-3,54,4");
}

}  // namespace
