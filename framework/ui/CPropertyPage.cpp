/*
 * Runs a property page's life: Create builds the controls once and calls OnInitDialog, which loads
 * them from the fields, and leaving the page reads them back.
 */
#include "framework/ui/CPropertyPage.h"

#include "extension/HelpFile.h"

CPropertyPage::CPropertyPage(const CDialogTemplate& dialogTemplate, QWidget* parent)
    : QWidget(parent), CTemplateWindow(*this, dialogTemplate) {}

void CPropertyPage::Create() {
  // Repeated calls do nothing, so the controls are never built twice.
  if (created_) return;
  created_ = true;
  CreateControls();
  setFixedSize(TemplateSize());
  OnInitDialog();
}

QString CPropertyPage::Caption() const {
  return QString::fromUtf16(Template().caption.data(), static_cast<qsizetype>(Template().caption.size()));
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

// The result of reading the controls back becomes the answer.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

void CPropertyPage::OnHelp() { OpenHelpFile(); }

BOOL CPropertyPage::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}
