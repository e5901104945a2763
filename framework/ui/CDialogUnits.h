#pragma once
// Dialog templates are laid out in dialog units: a quarter of the dialog font's average
// character width across, an eighth of its height down. One converter turns every template
// position into pixels, so that the proportions hold whatever the font.

#include <QRect>

class QFont;

class CDialogUnits {
 public:
  // Base units of a font measured elsewhere (average character width, cell height).
  CDialogUnits(int baseWidth, int baseHeight);
  // The base units of the font: its cell height, and the average width of the 52 Latin
  // letters rounded to the nearest pixel.
  static CDialogUnits OfFont(const QFont& font);
  // The dialog font: the application's default family at 8 points.
  static CDialogUnits OfDialogFont();
  static QFont DialogFont();

  int BaseWidth() const { return baseWidth_; }
  int BaseHeight() const { return baseHeight_; }
  int ToPixelsX(int units) const;
  int ToPixelsY(int units) const;
  // A template rectangle (x, y, width, height in units): each edge converted on its own.
  QRect ToPixels(int x, int y, int width, int height) const;

 private:
  int baseWidth_;
  int baseHeight_;
};
