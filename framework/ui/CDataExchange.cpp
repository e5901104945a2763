/*
 * Moves values between a window's controls and the variables handed in, the flag in CDataExchange
 * choosing the direction. Each DDX function gets its control through PrepareCtrl and leaves its
 * value alone when that gives null. Because PrepareCtrl gives null once Fail has run, one refused
 * number stops the calls after it, while values saved earlier stay saved. The calls must share one
 * object, since it carries both the failure and the control to focus.
 */
#include "framework/ui/CDataExchange.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "framework/ui/CTemplateWindow.h"
#include "framework/ui/ComboBoxStrings.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/rules/DialogInteger.h"
#include "platform/qt/QtConversions.h"

namespace {

constexpr char16_t kNotAnInteger[] = u"Please enter an integer.";

// The casts are tried in turn and the first match answers; check boxes and push buttons both match
// as QAbstractButton. A widget of no listed type gives its window title.
QString ControlText(QWidget& control) {
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) return edit->text();
  if (auto* box = qobject_cast<QComboBox*>(&control)) return box->currentText();
  if (auto* label = qobject_cast<QLabel*>(&control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(&control)) return group->title();
  return control.windowTitle();
}

void SetControlText(QWidget& control, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    edit->setText(text);
  } else if (auto* box = qobject_cast<QComboBox*>(&control)) {
    if (box->isEditable()) {
      box->setEditText(text);
    } else {
      box->setCurrentIndex(ComboBoxFindStringExact(*box, -1, text));
    }
  } else if (auto* label = qobject_cast<QLabel*>(&control)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
    group->setTitle(text);
  } else {
    control.setWindowTitle(text);
  }
}

}  // namespace

CDataExchange::CDataExchange(CTemplateWindow& window, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(&window) {}

QWidget* CDataExchange::PrepareCtrl(int id) {
  if (failed_) return nullptr;
  QWidget* control = m_pDlgWnd->GetDlgItem(id);
  // An id without a control leaves the previously found control as the one Fail will focus.
  if (control != nullptr) lastControl_ = control;
  return control;
}

void CDataExchange::Fail() {
  failed_ = true;
  if (lastControl_ == nullptr) return;
  lastControl_->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(lastControl_)) {
    edit->selectAll();
  } else if (auto* box = qobject_cast<QComboBox*>(lastControl_); box != nullptr && box->lineEdit() != nullptr) {
    box->lineEdit()->selectAll();
  }
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  QWidget* control = pDX->PrepareCtrl(id);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = FromQString(ControlText(*control));
  } else {
    SetControlText(*control, ToQString(value));
  }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  QWidget* control = pDX->PrepareCtrl(id);
  if (control == nullptr) return;
  if (!pDX->m_bSaveAndValidate) {
    SetControlText(*control, QString::number(value));
    return;
  }
  const std::optional<int> number = ParseDialogInteger(FromQString(ControlText(*control)).View());
  // At this point value has not been written, so a refused text leaves the old number in it. Fail
  // follows the message so that the focus is set after that call has returned.
  if (!number) {
    AfxMessageBox(kNotAnInteger, MB_ICONEXCLAMATION, &pDX->m_pDlgWnd->Window());
    pDX->Fail();
    return;
  }
  value = *number;
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  auto* box = qobject_cast<QCheckBox*>(pDX->PrepareCtrl(id));
  if (box == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    return;
  }
  if (value == 2) box->setTristate(true);
  // Values other than 0 and 2 show as checked: a 5 goes in as checked and is saved back as 1.
  box->setCheckState(value == 2 ? Qt::PartiallyChecked : value != 0 ? Qt::Checked : Qt::Unchecked);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
  auto* box = qobject_cast<QComboBox*>(pDX->PrepareCtrl(id));
  if (box == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    index = box->currentIndex();
  } else {
    // An index outside the list clears the selection: with 3 entries, 2 selects the last one and 3
    // becomes -1.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
  }
}

void DDX_CBIndexKept(CDataExchange* pDX, int id, int& index) {
  auto* box = qobject_cast<QComboBox*>(pDX->PrepareCtrl(id));
  // A save without a selection ends here, because DDX_CBIndex would store -1 over the old index.
  if (box == nullptr || (pDX->m_bSaveAndValidate && box->currentIndex() < 0)) return;
  DDX_CBIndex(pDX, id, index);
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
  auto* box = qobject_cast<QComboBox*>(pDX->PrepareCtrl(id));
  if (box == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = FromQString(box->currentText());
  } else if (box->isEditable()) {
    box->setEditText(ToQString(value));
  } else {
    ComboBoxSelectString(*box, -1, ToQString(value));
  }
}
