/*
 * Matches the opening colour to an element and tells what a hovered element reports.
 */
#include "framework/ui/rules/ColorPopupSelection.h"

#include "framework/ui/rules/ColorPopupTable.h"

int ChosenColorPopupIndex(COLORREF initial, ColorPopupBoxes boxes) {
  if (initial == CLR_DEFAULT && boxes.hasDefault) return kColorPopupDefaultBox;
  const int cell = FindColorPopupCell(initial);
  if (cell != kColorPopupNoElement) return cell;
  return boxes.hasCustom ? kColorPopupCustomBox : kColorPopupNoElement;
}

ColorPopupHoverReport ReportOfColorPopupHover(int index, COLORREF initial) {
  if (index == kColorPopupDefaultBox) return {CLR_DEFAULT, true};
  if (index >= 0 && index < kColorPopupColorCount) {
    return {ColorPopupTable()[static_cast<std::size_t>(index)].color, true};
  }
  // The dialog's box and no element at all both end here, so the picker is given the opening
  // colour again.
  return {initial, false};
}
