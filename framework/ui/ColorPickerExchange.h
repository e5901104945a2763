#pragma once
// Binds a colour setting of a page to its colour picker: filling the page's controls shows
// the value on the picker, reading them back takes the picker's colour into the value.

#include "platform/Types.h"

class CColorPicker;

void DDX_ColorPicker(bool saveAndValidate, CColorPicker& picker, COLORREF& value);
