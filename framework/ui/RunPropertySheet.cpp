/*
 * Shows two pages owned by the caller in a modal sheet and reduces its result to OK or not.
 */
#include "framework/ui/RunPropertySheet.h"

#include "framework/ui/CPropertyPage.h"
#include "framework/ui/CPropertySheet.h"
#include "framework/ui/rules/CDialogTemplate.h"

BOOL RunPropertySheet(const CString& caption, HWND parent, CPropertyPage& generalPage, CPropertyPage& stylePage) {
  CPropertySheet sheet(caption, parent);
  sheet.AddPage(&generalPage);
  sheet.AddPage(&stylePage);
  return sheet.DoModal() == IDOK ? TRUE : FALSE;
}
