/*
 * Gives property pages their default behaviour. Create builds the controls and moves the fields
 * into them; OnKillActive moves them back and can refuse. Create must therefore run before a page
 * is activated or left.
 */
#include "framework/ui/CPropertyPage.h"

#include "extension/HelpFile.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/rules/ManualNotShown.h"
#include "platform/FileSystem.h"

CPropertyPage::CPropertyPage(const CDialogTemplate& dialogTemplate, QWidget* parent)
    : QWidget(parent), CTemplateWindow(*this, dialogTemplate) {}

void CPropertyPage::Create() {
  if (created_) return;
  // Set before the work, so a nested call made while the page is being built returns at once.
  created_ = true;
  CreateControls();
  setFixedSize(TemplateSize());
  OnInitDialog();
}

QString CPropertyPage::Caption() const {
  return QString::fromUtf16(Template().caption.data(), static_cast<qsizetype>(Template().caption.size()));
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

void CPropertyPage::OnHelp() {
  const DesktopOpenResult result = OpenHelpFile();
  // The message appears only when the manual certainly did not open.
  if (MayHaveOpened(result)) return;
  const CString manual = HelpFilePathOf(GetModuleFilePath());
  AfxMessageBox(ManualNotShown(manual, FileExists(manual), result), MB_ICONINFORMATION, this);
}

BOOL CPropertyPage::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}
