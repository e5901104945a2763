#pragma once
// A surface drawn on with pens and brushes, with the meanings of the original platform:
// an inside-frame pen stays inside the shape, a solid fill has no outline, and what a caller
// selects it gets back when it selects the previous object again.

#include "platform/Types.h"

enum PenStyle { PS_SOLID = 0, PS_NULL = 5, PS_INSIDEFRAME = 6 };

struct CPen {
  PenStyle style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;

  friend bool operator==(const CPen&, const CPen&) = default;
};

struct CBrush {
  bool hollow = false;
  COLORREF color = 0xFFFFFF;

  static CBrush Solid(COLORREF color) { return CBrush{false, color}; }
  friend bool operator==(const CBrush&, const CBrush&) = default;
};

class CDeviceContext {
 public:
  virtual ~CDeviceContext() = default;

  // Each answers the object selected before, for the caller to select back.
  virtual CPen SelectPen(const CPen& pen) = 0;
  virtual CBrush SelectBrush(const CBrush& brush) = 0;
  virtual CPen GetCurrentPen() const = 0;
  virtual CBrush GetCurrentBrush() const = 0;

  // Outlined with the current pen and filled with the current brush.
  virtual void Ellipse(const RECT& bounds) = 0;
  virtual void RoundRect(const RECT& bounds, int ellipseWidth, int ellipseHeight) = 0;
  virtual void Rectangle(const RECT& bounds) = 0;
  // Fills with one colour and no outline; an empty rectangle paints nothing.
  virtual void FillSolidRect(const RECT& bounds, COLORREF color) = 0;
};
