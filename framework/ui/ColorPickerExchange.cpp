#include "framework/ui/ColorPickerExchange.h"

#include "framework/ui/CColorPicker.h"

void DDX_ColorPicker(bool saveAndValidate, CColorPicker& picker, COLORREF& value) {
  if (saveAndValidate) {
    value = picker.GetColor();
  } else {
    picker.SetColor(value);
  }
}
