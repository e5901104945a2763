#include "framework/ui/rules/ColorPopupNavigation.h"

#include "framework/ui/rules/ColorPopupTable.h"

namespace {

constexpr int kFirstCell = 0;
constexpr int kLastCell = kColorPopupColorCount - 1;

bool IsCell(int index) { return index >= kFirstCell && index <= kLastCell; }

int BeforeFirstCell(ColorPopupBoxes boxes) {
  if (boxes.hasDefault) return kColorPopupDefaultBox;
  return boxes.hasCustom ? kColorPopupCustomBox : kLastCell;
}

int AfterLastCell(ColorPopupBoxes boxes) {
  if (boxes.hasCustom) return kColorPopupCustomBox;
  return boxes.hasDefault ? kColorPopupDefaultBox : kFirstCell;
}

// Left and Up: from the automatic box to the dialog's box, from there to the last cell.
int BackFromBox(int box, ColorPopupBoxes boxes) {
  if (box == kColorPopupDefaultBox && boxes.hasCustom) return kColorPopupCustomBox;
  return kLastCell;
}

// Right and Down: from the dialog's box to the automatic box, from there to the first cell.
int ForwardFromBox(int box, ColorPopupBoxes boxes) {
  if (box == kColorPopupCustomBox && boxes.hasDefault) return kColorPopupDefaultBox;
  return kFirstCell;
}

int MoveBack(int hover, int step, ColorPopupBoxes boxes) {
  if (hover == kColorPopupDefaultBox || hover == kColorPopupCustomBox) return BackFromBox(hover, boxes);
  // The step must land on a cell: Up from cell 5 gives 5 - 14 = -9 and leaves the grid. Without a
  // hover, -1 fails the first test and goes the same way.
  if (IsCell(hover) && IsCell(hover - step)) return hover - step;
  return BeforeFirstCell(boxes);
}

int MoveForward(int hover, int step, ColorPopupBoxes boxes) {
  if (hover == kColorPopupDefaultBox || hover == kColorPopupCustomBox) return ForwardFromBox(hover, boxes);
  // Down from cell 130 gives 144, past the last cell 139, so the walk leaves the grid.
  if (IsCell(hover) && IsCell(hover + step)) return hover + step;
  return AfterLastCell(boxes);
}

}  // namespace

int MoveColorPopupHover(int hover, ColorPopupArrow arrow, ColorPopupBoxes boxes) {
  switch (arrow) {
    case ColorPopupArrow::Left: return MoveBack(hover, 1, boxes);
    case ColorPopupArrow::Up: return MoveBack(hover, kColorPopupColumns, boxes);
    case ColorPopupArrow::Right: return MoveForward(hover, 1, boxes);
    case ColorPopupArrow::Down: return MoveForward(hover, kColorPopupColumns, boxes);
  }
  return hover;
}
