/*
 * Builds the dialog once, on DoModal or on the first showing, and lets OK and Cancel end it. The
 * buttons, accept() and reject() all lead to OnOK and OnCancel, and confirming must first pass
 * UpdateData. EndDialog calls done() directly, since accept() and reject() would lead back into
 * those handlers.
 */
#include "framework/ui/CDialog.h"

#include <QPushButton>
#include <QShowEvent>

CDialog::CDialog(const CDialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), CTemplateWindow(*this, dialogTemplate), style_(dialogTemplate.style) {
  setWindowTitle(
      QString::fromUtf16(dialogTemplate.caption.data(), static_cast<qsizetype>(dialogTemplate.caption.size())));
  // Window flags are set before the window exists: changing them later would hide it again.
  if ((style_ & WS_THICKFRAME) != 0) setWindowFlag(Qt::WindowMaximizeButtonHint, true);
}

void CDialog::Create() {
  if (created_) return;
  // Set before the work below, so that a Create reached from within OnInitDialog returns at once.
  created_ = true;
  CreateControls();
  resize(TemplateSize());
  // Must follow resize: without WS_THICKFRAME it fixes whatever size the dialog has now.
  ApplyFrame();
  if (auto* ok = GetDlgItemAs<QPushButton>(IDOK)) connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  if (auto* cancel = GetDlgItemAs<QPushButton>(IDCANCEL)) {
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
  }
  OnInitDialog();
}

int CDialog::DoModal() {
  Create();
  return exec();
}

void CDialog::EndDialog(int result) { done(result); }

void CDialog::ModifyStyle(DWORD remove, DWORD add) {
  style_ = (style_ & ~remove) | add;
  if (created_) ApplyFrame();
}

void CDialog::ApplyFrame() {
  if ((style_ & WS_THICKFRAME) != 0) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(size());
  }
}

void CDialog::reject() { OnCancel(); }

void CDialog::accept() { OnOK(); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::showEvent(QShowEvent* event) {
  Create();
  QDialog::showEvent(event);
}
