#include "framework/ui/rules/CIconEntryGeometry.h"

#include <cstdint>

#include "framework/ui/rules/PointSize.h"
#include "platform/CScreen.h"
#include "platform/SaturateToInt.h"

namespace {

// 1/96 as the scale has always been computed, so that the rounding of every size stays.
constexpr double kPerBaseDot = 0.010416666666666666;
// 105 dots per inch give about 1.094 and count as 1.0; 106 give about 1.104 and do scale.
constexpr double kSmallestScale = 1.1;

// Orbalis's sizes at 96 dots per inch.
constexpr int kScaledEntryHeight = 24;
constexpr int kScaledGlyphLeft = 2;
constexpr int kScaledGlyphWidth = 18;
// The glyph ends at 2 + 18 = 20, which leaves 4 pixels before the name; the fixed sizes leave the
// same, 2 + 14 = 16 against 20.
constexpr int kScaledTextIndent = 24;
constexpr int kScaledGlyphPoints = 12;

// Varneth's sizes.
constexpr int kFixedEntryHeight = 18;
constexpr int kFixedGlyphLeft = 2;
constexpr int kFixedGlyphSide = 14;
constexpr int kFixedTextIndent = 20;
constexpr int kFixedGlyphPoints = 10;

// A coordinate moved by a distance, staying within what a coordinate holds.
LONG Moved(LONG coordinate, int distance) { return SaturateToInt(static_cast<std::int64_t>(coordinate) + distance); }

}  // namespace

int CIconEntryGeometry::Scale(int n, int dpi) {
  if (dpi == CScreen::kBaseDpi) return n;
  double scale = dpi * kPerBaseDot;
  if (scale < kSmallestScale) scale = 1.0;
  // The integer part; any density and size fit in 64 bits.
  return SaturateToInt(static_cast<std::int64_t>(scale * n + 0.5));
}

CIconEntryGeometry CIconEntryGeometry::Scaled(int dpi) {
  // The glyph height of 0 makes GlyphBox reach down to the entry's bottom.
  return CIconEntryGeometry(Scale(kScaledEntryHeight, dpi), Scale(kScaledGlyphLeft, dpi), Scale(kScaledGlyphWidth, dpi),
                            0, Scale(kScaledTextIndent, dpi), PixelsOfPoints(kScaledGlyphPoints, dpi));
}

CIconEntryGeometry CIconEntryGeometry::Fixed(int dpi) {
  // Only the glyph's point size depends on the density here; the boxes around it do not grow with
  // it.
  return CIconEntryGeometry(kFixedEntryHeight, kFixedGlyphLeft, kFixedGlyphSide, kFixedGlyphSide, kFixedTextIndent,
                            PixelsOfPoints(kFixedGlyphPoints, dpi));
}

CIconEntryGeometry::CIconEntryGeometry(int entryHeight, int glyphLeft, int glyphWidth, int glyphHeight, int textIndent,
                                       int glyphPixelSize)
    : entryHeight_(entryHeight),
      glyphLeft_(glyphLeft),
      glyphWidth_(glyphWidth),
      glyphHeight_(glyphHeight),
      textIndent_(textIndent),
      glyphPixelSize_(glyphPixelSize) {}

RECT CIconEntryGeometry::GlyphBox(const RECT& entry) const {
  const LONG left = Moved(entry.left, glyphLeft_);
  return RECT{left, entry.top, Moved(left, glyphWidth_),
              glyphHeight_ > 0 ? Moved(entry.top, glyphHeight_) : entry.bottom};
}

RECT CIconEntryGeometry::TextBox(const RECT& entry) const {
  return RECT{Moved(entry.left, textIndent_), entry.top, Moved(entry.right, textIndent_), entry.bottom};
}
