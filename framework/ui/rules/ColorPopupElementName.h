#pragma once
// What the palette popup calls each element, in its tooltips and to assistive tools: a cell by
// its colour's name, a box by its caption.

#include "platform/CString.h"

struct ColorPopupBoxTexts {
  CString defaultText;
  CString customText;
};

// Empty for kColorPopupNoElement.
CString ColorPopupElementName(int element, const ColorPopupBoxTexts& texts);
