#pragma once
// The size of the colour picker and the parts of its face, from the system's edge widths
// and scroll-thumb sizes: a square arrow as high as a scroll thumb (at least five edges)
// beside the colour swatch.

#include "platform/Types.h"

struct ColorPickerMetrics {
  int edgeWidth = 0;
  int edgeHeight = 0;
  int thumbWidth = 0;
  int thumbHeight = 0;
};

class ColorPickerGeometry {
 public:
  explicit ColorPickerGeometry(ColorPickerMetrics metrics);

  // The side of the arrow square.
  int ArrowSide() const { return arrowSide_; }
  // The picker is at least this wide and exactly this high, whatever its template says.
  int MinimumWidth() const;
  int Height() const;
  // In client coordinates of a picker of the given width (and its fixed height).
  RECT ArrowRect(int width) const;
  // The colour swatch inside the item rectangle: three pixels in, short of the arrow on the
  // right and one pixel lower at the bottom.
  RECT SwatchRect(const RECT& item) const;
  // The focus frame: around the swatch, on the button's face, so that it shows whatever the
  // swatch's colour.
  static RECT FocusRect(const RECT& swatch);

 private:
  ColorPickerMetrics metrics_;
  int arrowSide_;
};
