/*
 * Computes the popup's rectangles in the constructor, stacking the automatic box, the grid and the
 * dialog's box downwards. KeepOnScreen then shifts only the window rectangle, so the client
 * rectangles stay valid. CellRect and ElementAt both start from GridTop, which keeps cell
 * rectangles and hit testing in step.
 */
#include "framework/ui/rules/ColorPopupLayout.h"

#include <algorithm>

#include "framework/ui/rules/ColorPopupTable.h"

namespace {

int Height(const RECT& rect) { return rect.bottom - rect.top; }

bool Contains(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

void Offset(RECT& rect, int dx, int dy) {
  rect.left += dx;
  rect.right += dx;
  rect.top += dy;
  rect.bottom += dy;
}

}  // namespace

ColorPopupLayout::ColorPopupLayout(POINT position, ColorPopupMetrics metrics, ColorPopupBoxes boxes,
                                   ColorPopupTextSizes texts)
    : metrics_(metrics), boxes_(boxes) {
  const int margin = metrics.margin;
  int textWidth = 0;
  int boxHeight = 0;
  if (boxes.hasDefault || boxes.hasCustom) {
    // One text width serves both boxes, so the popup's width is already final when the automatic
    // box is placed.
    textWidth = std::max(texts.defaultText.cx, texts.customText.cx) + 2 * margin;
    const int textHeight = std::max(texts.defaultText.cy, texts.customText.cy);
    boxHeight = textHeight + 2 * margin + metrics.scaledTwo + 2 * margin;
  }
  int width = kColorPopupColumns * metrics.cellSize + 2 * margin;
  int height = kColorPopupRows * metrics.cellSize + 2 * margin;
  if (boxes.hasDefault) {
    width = std::max(width, textWidth);
    defaultBox_ = RECT{margin, margin, width - margin, boxHeight + 2 * margin};
    height += 2 * margin + Height(defaultBox_);
  }
  if (boxes.hasCustom) {
    width = std::max(width, textWidth);
    // The height so far is this box's top. With cells of 18, margin and scaledTwo of 2 and text 13
    // high, boxHeight is 23, the automatic box spans 2 to 27 and this one 213 to 238, in a window
    // 242 high.
    customBox_ = RECT{margin, height, width - margin, height + margin + boxHeight};
    height += 2 * margin + Height(customBox_);
  }
  window_ = RECT{position.x, position.y, position.x + width, position.y + height};
}

void ColorPopupLayout::KeepOnScreen(const RECT& screen, int pickerHeight) {
  // Right before left, so that a popup wider than the screen ends up aligned with the screen's
  // left edge.
  if (window_.right > screen.right) Offset(window_, screen.right - window_.right, 0);
  if (window_.left < screen.left) Offset(window_, screen.left - window_.left, 0);
  // Moving up by both heights puts the bottom edge on the picker's top: opened at 700 above a
  // picker 21 high, it ends at 679.
  if (window_.bottom > screen.bottom) Offset(window_, 0, -(Height(window_) + pickerHeight));
}

int ColorPopupLayout::GridTop() const {
  return metrics_.margin + (boxes_.hasDefault ? Height(defaultBox_) + metrics_.margin : 0);
}

RECT ColorPopupLayout::CellRect(int index) const {
  const int cell = metrics_.cellSize;
  const int left = (index % kColorPopupColumns) * cell + metrics_.margin;
  const int top = (index / kColorPopupColumns) * cell + GridTop();
  return RECT{left, top, left + cell, top + cell};
}

RECT ColorPopupLayout::ElementRect(int index) const {
  if (index == kColorPopupDefaultBox) return defaultBox_;
  if (index == kColorPopupCustomBox) return customBox_;
  if (index >= 0 && index < kColorPopupColorCount) return CellRect(index);
  return RECT{};
}

int ColorPopupLayout::ElementAt(POINT client) const {
  if (boxes_.hasCustom && Contains(customBox_, client)) return kColorPopupCustomBox;
  if (boxes_.hasDefault && Contains(defaultBox_, client)) return kColorPopupDefaultBox;
  const int x = client.x - metrics_.margin;
  const int y = client.y - GridTop();
  // Integer division rounds towards zero, so without this test a point just left of or above the
  // grid would count as column or row 0.
  if (x < 0 || y < 0 || metrics_.cellSize <= 0) return kColorPopupNoElement;
  const int column = x / metrics_.cellSize;
  const int row = y / metrics_.cellSize;
  // A point right of the grid would otherwise be taken for a cell of the next row.
  if (column >= kColorPopupColumns) return kColorPopupNoElement;
  const int index = row * kColorPopupColumns + column;
  return index < kColorPopupColorCount ? index : kColorPopupNoElement;
}
