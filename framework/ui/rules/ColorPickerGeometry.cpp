#include "framework/ui/rules/ColorPickerGeometry.h"

#include <algorithm>

namespace {

constexpr int kEdgesPerArrow = 5;
constexpr int kSwatchInset = 3;

}  // namespace

ColorPickerGeometry::ColorPickerGeometry(ColorPickerMetrics metrics)
    : metrics_(metrics),
      arrowSide_(std::max({kEdgesPerArrow * metrics.edgeWidth, metrics.thumbWidth, kEdgesPerArrow * metrics.edgeHeight,
                           metrics.thumbHeight})) {}

int ColorPickerGeometry::MinimumWidth() const { return 2 * (metrics_.edgeWidth + arrowSide_); }

int ColorPickerGeometry::Height() const { return arrowSide_ + 2 * metrics_.edgeHeight; }

RECT ColorPickerGeometry::ArrowRect(int width) const {
  return RECT{width - arrowSide_ - metrics_.edgeWidth, metrics_.edgeHeight, width - metrics_.edgeWidth,
              Height() - metrics_.edgeHeight};
}

RECT ColorPickerGeometry::SwatchRect(const RECT& item) const {
  return RECT{item.left + kSwatchInset, item.top + kSwatchInset, item.right - kSwatchInset - arrowSide_,
              item.bottom - kSwatchInset + 1};
}

RECT ColorPickerGeometry::FocusRect(const RECT& swatch) {
  // The frame's lines fall on the free pixels beside the swatch: the two between the outline
  // and its left and top, and the one before the arrow and above the outline's bottom.
  return RECT{swatch.left - 2, swatch.top - 2, swatch.right + 1, swatch.bottom + 1};
}
