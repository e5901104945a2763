#include "framework/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "framework/ui/rules/CDialogTemplate.h"
#include "platform/qt/QtConversions.h"

namespace {

constexpr UINT kButtonsMask = 0x000F;
constexpr UINT kIconMask = 0x00F0;

QMessageBox::Icon IconOf(UINT type) {
  switch (type & kIconMask) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int ShowApplicationMessageBox(QWidget* parent, const CString& text, UINT type) {
  QMessageBox box(IconOf(type), QApplication::applicationDisplayName(), ToQString(text), QMessageBox::NoButton, parent);
  switch (type & kButtonsMask) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  switch (box.exec()) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
  }
}

MessageBoxPresenter& CurrentPresenter() {
  static MessageBoxPresenter presenter = ShowApplicationMessageBox;
  return presenter;
}

}  // namespace

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter) {
  return std::exchange(CurrentPresenter(), std::move(presenter));
}

int AfxMessageBox(const CString& text, UINT type, QWidget* parent) {
  if (parent == nullptr) parent = QApplication::activeWindow();
  const MessageBoxPresenter& presenter = CurrentPresenter();
  return presenter ? presenter(parent, text, type) : IDOK;
}
