/*
 * Maps between reading places and elements in both directions from one offset, the place of the
 * first cell, so that the two mappings undo each other. With both boxes there are 142 places: 0 is
 * the automatic box, 1 to 140 are the cells and 141 is the dialog's box.
 */
#include "framework/ui/rules/ColorPopupReadingOrder.h"

#include "framework/ui/rules/ColorPopupTable.h"

namespace {

int FirstCellPlace(ColorPopupBoxes boxes) { return boxes.hasDefault ? 1 : 0; }

}  // namespace

int ColorPopupElementCount(ColorPopupBoxes boxes) {
  return FirstCellPlace(boxes) + kColorPopupColorCount + (boxes.hasCustom ? 1 : 0);
}

int ColorPopupElementAtPlace(int place, ColorPopupBoxes boxes) {
  if (place < 0 || place >= ColorPopupElementCount(boxes)) return kColorPopupNoElement;
  if (boxes.hasDefault && place == 0) return kColorPopupDefaultBox;
  const int cell = place - FirstCellPlace(boxes);
  // The range check above lets a place past the cells through only when the dialog's box exists.
  return cell < kColorPopupColorCount ? cell : kColorPopupCustomBox;
}

int ColorPopupPlaceOfElement(int element, ColorPopupBoxes boxes) {
  if (element == kColorPopupDefaultBox) return boxes.hasDefault ? 0 : -1;
  if (element == kColorPopupCustomBox) return boxes.hasCustom ? FirstCellPlace(boxes) + kColorPopupColorCount : -1;
  if (element >= 0 && element < kColorPopupColorCount) return FirstCellPlace(boxes) + element;
  return -1;
}
