#include "framework/ui/rules/ColorPopupMetrics.h"

#include "platform/CScreen.h"

namespace {

constexpr double kSmallestFactor = 1.1;
constexpr int kCellSize = 18;
// The least a swatch keeps inside its cell's margins and frame.
constexpr int kLeastSwatch = 5;

}  // namespace

int ScaleColorPopupSize(int value, int dpi) {
  if (dpi == CScreen::kBaseDpi) return value;
  double factor = static_cast<double>(dpi) / CScreen::kBaseDpi;
  if (factor < kSmallestFactor) factor = 1.0;
  return static_cast<int>(factor * value + 0.5);
}

ColorPopupMetrics ColorPopupMetricsFor(ColorPopupScaling scaling, int dpi, int edgeWidth) {
  const int density = scaling == ColorPopupScaling::ByScreenDensity ? dpi : CScreen::kBaseDpi;
  ColorPopupMetrics metrics;
  metrics.scaledTwo = ScaleColorPopupSize(2, density);
  metrics.cellSize = ScaleColorPopupSize(kCellSize, density);
  metrics.margin = ScaleColorPopupSize(edgeWidth, density);
  const int leastSwatch = ScaleColorPopupSize(kLeastSwatch, density);
  if (metrics.cellSize - 2 * metrics.margin - metrics.scaledTwo < leastSwatch) {
    metrics.cellSize = leastSwatch + metrics.scaledTwo + 2 * metrics.margin;
  }
  return metrics;
}
