/*
 * Steps the number in a line edit from two arrow buttons or the Up and Down keys. Both routes end
 * in Step, which reads the field through GetPos32, moves the number within the range and writes it
 * back through SetPos32. The field's text is the real value; position_ is what counts when the
 * text is not a number.
 */
#include "framework/ui/CSpinButtonCtrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "framework/ui/rules/DialogInteger.h"
#include "platform/qt/QtConversions.h"

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // Holding an arrow down repeats its click, and so the step.
  button->setAutoRepeat(true);
  // The field keeps the focus, as it does beside the arrows of a spin box.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAccessibleName(name);
  return button;
}

}  // namespace

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent)
    : QWidget(parent),
      up_(MakeArrow(this, Qt::UpArrow, QStringLiteral("Up"))),
      down_(MakeArrow(this, Qt::DownArrow, QStringLiteral("Down"))) {
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

// The filter is taken off the old field first, or its arrow keys would still reach this control.
// Null detaches the control from any field.
void CSpinButtonCtrl::SetBuddy(QLineEdit* buddy) {
  if (buddy_ != nullptr) buddy_->removeEventFilter(this);
  buddy_ = buddy;
  if (buddy_ != nullptr) buddy_->installEventFilter(this);
}

// The current number is not adjusted to the new range; that waits for the next step.
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  lower = lower_;
  upper = upper_;
}

int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  const std::optional<int> number =
      buddy_ != nullptr ? ParseDialogInteger(FromQString(buddy_->text()).View()) : std::nullopt;
  if (error != nullptr) *error = number ? FALSE : TRUE;
  return number.value_or(position_);
}

// Writes the number as given, without limiting it to the range.
int CSpinButtonCtrl::SetPos32(int position) {
  const int previous = GetPos32();
  position_ = position;
  if (buddy_ != nullptr) buddy_->setText(QString::number(position));
  return previous;
}

void CSpinButtonCtrl::Step(int direction) {
  // The range may be given backwards. With lower 100 and upper 0, the up arrow moves towards 0 and
  // so subtracts one.
  const int low = std::min(lower_, upper_);
  const int high = std::max(lower_, upper_);
  // A number outside the range (typed) is brought into it before the step.
  const std::int64_t current = std::clamp(GetPos32(), low, high);
  // The sum is made in 64 bits, so a step up from the largest int is clamped instead of
  // overflowing. In the range 0 to 100, a typed 250 counts as 100: up leaves 100, down gives 99.
  const std::int64_t towardsUpper = upper_ >= lower_ ? direction : -direction;
  SetPos32(static_cast<int>(std::clamp<std::int64_t>(current + towardsUpper, low, high)));
  if (buddy_ != nullptr) buddy_->selectAll();
}

// Handled keys are swallowed so that the field does not act on them too. While this control is
// disabled, they go to the field as usual.
bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CSpinButtonCtrl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // With an odd height the lower arrow gets the extra pixel: 15 splits into 7 and 8.
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}
