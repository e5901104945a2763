#pragma once
// Answers every message box of a test with OK and keeps the texts shown, in order; the
// application's own message box comes back when the scope ends.

#include <QString>
#include <QStringList>

#include "framework/ui/MessageBox.h"
#include "framework/ui/rules/CDialogTemplate.h"
#include "platform/qt/QtConversions.h"

class RecordedMessageBoxes {
 public:
  RecordedMessageBoxes()
      : previous_(SetMessageBoxPresenter([this](QWidget*, const CString& text, UINT) {
          texts_.append(ToQString(text));
          return IDOK;
        })) {}
  ~RecordedMessageBoxes() { SetMessageBoxPresenter(previous_); }
  RecordedMessageBoxes(const RecordedMessageBoxes&) = delete;
  RecordedMessageBoxes& operator=(const RecordedMessageBoxes&) = delete;

  const QStringList& Texts() const { return texts_; }

 private:
  QStringList texts_;
  MessageBoxPresenter previous_;
};
