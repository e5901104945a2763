#pragma once
// Where an entry of an icon list draws its glyph and its name, and how large the glyph is.
// Orbalis's list sizes everything for the screen's density; Varneth's list keeps fixed sizes.

#include "platform/Types.h"

class CIconEntryGeometry {
 public:
  // n pixels at 96 dots per inch at the given density: n × density / 96, rounded half up, or
  // n itself when that factor is below 1.1 (so 100 dots per inch keeps the sizes of 96).
  static int Scale(int n, int dpi);

  // Orbalis's list: entries Scale(24) high, the glyph Scale(18) wide from Scale(2) in, the name
  // Scale(24) in, the glyph at 12 points.
  static CIconEntryGeometry Scaled(int dpi);
  // Varneth's list: entries 18 high, the glyph in 14 by 14 at the top 2 in, the name 20 in, the
  // glyph at 10 points.
  static CIconEntryGeometry Fixed(int dpi);

  int EntryHeight() const { return entryHeight_; }
  int TextIndent() const { return textIndent_; }
  int GlyphPixelSize() const { return glyphPixelSize_; }
  RECT GlyphBox(const RECT& entry) const;
  RECT TextBox(const RECT& entry) const;

 private:
  CIconEntryGeometry(int entryHeight, int glyphLeft, int glyphWidth, int glyphHeight, int textIndent,
                     int glyphPixelSize);

  int entryHeight_;
  int glyphLeft_;
  int glyphWidth_;
  // 0: the glyph box is as high as the entry.
  int glyphHeight_;
  int textIndent_;
  int glyphPixelSize_;
};
