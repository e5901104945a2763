#pragma once
// The sizes of the palette popup at a screen density: the side of a grid cell and the gap
// round the grid and the boxes.

// Orbalis sizes its popup by the screen's density; Varneth keeps the sizes of 96 pixels per
// inch on every screen.
enum class ColorPopupScaling { ByScreenDensity, None };

// A size of the 96-pixels-per-inch screen at the density given. Densities less than a tenth
// above 96 (and lower ones) keep the size, so the popup never shrinks.
int ScaleColorPopupSize(int value, int dpi);

struct ColorPopupMetrics {
  int cellSize = 0;
  int margin = 0;
  // The scaled 2 pixels the boxes and the cell swatches are measured with.
  int scaledTwo = 0;
};

// edgeWidth: the system's edge width at 96 pixels per inch, which the margin scales.
ColorPopupMetrics ColorPopupMetricsFor(ColorPopupScaling scaling, int dpi, int edgeWidth);
