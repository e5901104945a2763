#pragma once
// Where the palette popup stands on the screen and where its grid and boxes lie inside it.
// The grid has 14 columns and 10 rows; the automatic box sits above it and the box of the
// colour dialog below it, each only when it has a text.

#include "framework/ui/rules/ColorPopupElement.h"
#include "framework/ui/rules/ColorPopupMetrics.h"
#include "platform/Types.h"

struct ColorPopupTextSizes {
  // The extents of the two box texts in the popup's font; a missing box's text is ignored.
  SIZE defaultText;
  SIZE customText;
};

class ColorPopupLayout {
 public:
  // position: where the popup opens, in screen coordinates (the picker's lower left corner).
  ColorPopupLayout(POINT position, ColorPopupMetrics metrics, ColorPopupBoxes boxes, ColorPopupTextSizes texts);

  // Moves the popup back onto the screen: left by what passes the right edge, right when it
  // starts left of the screen, and above the picker when it would pass the bottom.
  void KeepOnScreen(const RECT& screen, int pickerHeight);

  // In screen coordinates.
  const RECT& WindowRect() const { return window_; }
  // The rest in client coordinates; a missing box is an empty rectangle.
  const RECT& DefaultBox() const { return defaultBox_; }
  const RECT& CustomBox() const { return customBox_; }
  RECT CellRect(int index) const;
  // The rectangle of a cell or a box; empty for kColorPopupNoElement.
  RECT ElementRect(int index) const;
  // The box or cell the point lies on, or kColorPopupNoElement between and beyond them.
  int ElementAt(POINT client) const;

  const ColorPopupMetrics& Metrics() const { return metrics_; }
  ColorPopupBoxes Boxes() const { return boxes_; }

 private:
  int GridTop() const;

  ColorPopupMetrics metrics_;
  ColorPopupBoxes boxes_;
  RECT window_;
  RECT defaultBox_;
  RECT customBox_;
};
