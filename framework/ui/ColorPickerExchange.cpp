/*
 * Copies a colour between a page's field and its picker, in the direction the exchange's save flag
 * gives.
 */
#include "framework/ui/ColorPickerExchange.h"

#include "framework/ui/CColorPicker.h"
#include "framework/ui/CDataExchange.h"

void DDX_ColorPicker(CDataExchange* pDX, int id, COLORREF& value) {
  auto* picker = qobject_cast<CColorPicker*>(pDX->PrepareCtrl(id));
  if (picker == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = picker->GetColor();
  } else {
    picker->SetColor(value);
  }
}
