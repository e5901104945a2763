#pragma once
// Selects a pen and a brush into a device context for one scope and selects back what was
// there before, so that a drawing routine leaves the context as it found it.

#include "platform/CDeviceContext.h"

class CSelectedPenAndBrush {
 public:
  CSelectedPenAndBrush(CDeviceContext& dc, const CPen& pen, const CBrush& brush)
      : dc_(dc), previousPen_(dc.SelectPen(pen)), previousBrush_(dc.SelectBrush(brush)) {}
  ~CSelectedPenAndBrush() {
    dc_.SelectPen(previousPen_);
    dc_.SelectBrush(previousBrush_);
  }
  CSelectedPenAndBrush(const CSelectedPenAndBrush&) = delete;
  CSelectedPenAndBrush& operator=(const CSelectedPenAndBrush&) = delete;

 private:
  CDeviceContext& dc_;
  CPen previousPen_;
  CBrush previousBrush_;
};
