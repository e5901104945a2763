#pragma once
// Up and down arrows beside a number field: each press, and the arrow keys in the field, step
// the field's number by one within the range and write it back as plain decimal digits. A
// number typed into the field is not limited by the range.

#include <QWidget>

#include "platform/Types.h"

class QLineEdit;
class QToolButton;

class CSpinButtonCtrl : public QWidget {
  Q_OBJECT

 public:
  explicit CSpinButtonCtrl(QWidget* parent = nullptr);

  // The field whose number the arrows step; the arrow keys in it step it too.
  void SetBuddy(QLineEdit* buddy);
  QLineEdit* GetBuddy() const { return buddy_; }
  // The number the arrows stop at; the up arrow moves towards upper. 0 to 100 at first.
  void SetRange32(int lower, int upper);
  void GetRange32(int& lower, int& upper) const;
  // The field's number; the last position, with error set to TRUE, when it holds none.
  int GetPos32(BOOL* error = nullptr) const;
  // Writes the number into the field; answers the previous position.
  int SetPos32(int position);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One step towards upper (+1) or lower (-1).
  void Step(int direction);

  QLineEdit* buddy_ = nullptr;
  QToolButton* up_;
  QToolButton* down_;
  int lower_ = 0;
  int upper_ = 100;
  int position_ = 0;
};
