/*
 * Checks where each arrow key takes the hover in a grid of 140 cells, 14 to a row, with optional
 * boxes before and after it. The elements form a ring: default box, cells 0 to 139, custom box and
 * round again, with absent boxes left out. Left and Right step along this ring; Up and Down move
 * by a row inside the grid, but on leaving it, or from a box, they act like Left and Right.
 * Starting without a hover follows rules of its own, which depend on the boxes present.
 */
#include "framework/ui/rules/ColorPopupNavigation.h"

#include <gtest/gtest.h>

namespace {

// The last of 10 rows of 14 cells; the last row starts at 126.
constexpr int kLast = 139;
constexpr int kCustom = kColorPopupCustomBox;
constexpr int kDefault = kColorPopupDefaultBox;
constexpr int kNone = kColorPopupNoElement;

struct Move {
  // Describes the starting element in failure messages; it plays no part in the move.
  const char* from;
  int hover;
  ColorPopupArrow arrow;
  int expected;
};

const char* ArrowName(ColorPopupArrow arrow) {
  switch (arrow) {
    case ColorPopupArrow::Left: return "Left";
    case ColorPopupArrow::Up: return "Up";
    case ColorPopupArrow::Right: return "Right";
    case ColorPopupArrow::Down: return "Down";
  }
  // Reached for a value outside the four arrows, so that the function returns a string on every
  // path.
  return "?";
}

void ExpectMoves(ColorPopupBoxes boxes, std::initializer_list<Move> moves) {
  for (const Move& move : moves) {
    // One table covers many moves, so the message names the arrow, the start and the boxes to show
    // which entry failed.
    EXPECT_EQ(MoveColorPopupHover(move.hover, move.arrow, boxes), move.expected)
        << ArrowName(move.arrow) << " from " << move.from << " (default box " << boxes.hasDefault << ", custom box "
        << boxes.hasCustom << ")";
  }
}

using enum ColorPopupArrow;

}  // namespace

TEST(ColorPopupNavigationTest, ArrowsWalkTheGridByColumnsAndRowsAcrossRowEnds) {
  // From cell 20 Up and Down go 14 cells, to 6 and 34, keeping the column. Left and Right ignore
  // row ends: 14 goes back to 13 and 27 on to 28. Both boxes are present here, yet moves that stay
  // in the grid do not involve them.
  ExpectMoves(ColorPopupBoxes{true, true}, {
                                               {"a middle cell", 20, Left, 19},
                                               {"a middle cell", 20, Right, 21},
                                               {"a middle cell", 20, Up, 6},
                                               {"a middle cell", 20, Down, 34},
                                               {"column 0", 14, Left, 13},
                                               {"the last column", 27, Right, 28},
                                               {"the first cell", 0, Right, 1},
                                               {"the first cell", 0, Down, 14},
                                               {"the last cell", kLast, Left, 138},
                                               {"the last cell", kLast, Up, 125},
                                               {"the last row", 126, Up, 112},
                                           });
}

TEST(ColorPopupNavigationTest, WithBothBoxesTheWalkLeavesTheGridThroughThem) {
  // Up from any column of row 0 reaches the default box, and coming back Down lands on cell 0: the
  // column is not remembered. Left from the default box closes the ring at the custom box. With no
  // hover, Left and Up pick the default box while Right and Down pick the custom box.
  ExpectMoves(ColorPopupBoxes{true, true}, {
                                               {"the first cell", 0, Left, kDefault},
                                               {"row 0", 5, Up, kDefault},
                                               {"the last cell", kLast, Right, kCustom},
                                               {"the last row", 130, Down, kCustom},
                                               {"the last cell", kLast, Down, kCustom},
                                               {"the default box", kDefault, Left, kCustom},
                                               {"the default box", kDefault, Up, kCustom},
                                               {"the default box", kDefault, Right, 0},
                                               {"the default box", kDefault, Down, 0},
                                               {"the custom box", kCustom, Left, kLast},
                                               {"the custom box", kCustom, Up, kLast},
                                               {"the custom box", kCustom, Right, kDefault},
                                               {"the custom box", kCustom, Down, kDefault},
                                               {"no hover", kNone, Left, kDefault},
                                               {"no hover", kNone, Up, kDefault},
                                               {"no hover", kNone, Right, kCustom},
                                               {"no hover", kNone, Down, kCustom},
                                           });
}

TEST(ColorPopupNavigationTest, WithTheCustomBoxOnlyEveryWayOutOfTheGridLeadsToIt) {
  // The custom box now stands on both sides of the grid: Left from cell 0 enters it, and Left
  // again goes on to cell 139. With no hover all four arrows choose it, as it is the one box there
  // is.
  ExpectMoves(ColorPopupBoxes{false, true}, {
                                                {"the first cell", 0, Left, kCustom},
                                                {"row 0", 13, Up, kCustom},
                                                {"the last cell", kLast, Right, kCustom},
                                                {"the last row", 133, Down, kCustom},
                                                {"the custom box", kCustom, Left, kLast},
                                                {"the custom box", kCustom, Up, kLast},
                                                {"the custom box", kCustom, Right, 0},
                                                {"the custom box", kCustom, Down, 0},
                                                {"no hover", kNone, Left, kCustom},
                                                {"no hover", kNone, Up, kCustom},
                                                {"no hover", kNone, Right, kCustom},
                                                {"no hover", kNone, Down, kCustom},
                                            });
}

TEST(ColorPopupNavigationTest, WithTheDefaultBoxOnlyTheWalkPassesThroughIt) {
  // The mirror of the case above: the default box joins cell 139 to cell 0, so Right from the last
  // cell needs two steps to reach the first. Down from 126, the start of the last row, leaves the
  // grid just as it does from the last cell.
  ExpectMoves(ColorPopupBoxes{true, false}, {
                                                {"the first cell", 0, Left, kDefault},
                                                {"row 0", 0, Up, kDefault},
                                                {"the last cell", kLast, Right, kDefault},
                                                {"the last row", 126, Down, kDefault},
                                                {"the default box", kDefault, Left, kLast},
                                                {"the default box", kDefault, Up, kLast},
                                                {"the default box", kDefault, Right, 0},
                                                {"the default box", kDefault, Down, 0},
                                                {"no hover", kNone, Left, kDefault},
                                                {"no hover", kNone, Down, kDefault},
                                            });
}

TEST(ColorPopupNavigationTest, WithoutBoxesTheWalkWrapsRoundTheGrid) {
  // With no box between them the ends of the grid meet. Up and Down do not wrap within their
  // column: Up from 7 goes to 139, not to 133 below it, and Down from 135 goes to 0, not to 9.
  // With no hover, Left and Up start at the last cell and Right and Down at the first, as if
  // stepping in from outside the grid.
  ExpectMoves(ColorPopupBoxes{false, false}, {
                                                 {"the first cell", 0, Left, kLast},
                                                 {"row 0", 7, Up, kLast},
                                                 {"the last cell", kLast, Right, 0},
                                                 {"the last row", 135, Down, 0},
                                                 {"no hover", kNone, Left, kLast},
                                                 {"no hover", kNone, Up, kLast},
                                                 {"no hover", kNone, Right, 0},
                                                 {"no hover", kNone, Down, 0},
                                             });
}
