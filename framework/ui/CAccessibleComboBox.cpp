/*
 * Reports a combo box to assistive tools, letting an explicit accessible name take precedence over
 * the current text. Child 0 is the list view; child 1, there only while the box is editable, is
 * the edit field, and the methods dealing with children keep to that numbering. Editability is
 * asked anew on each call, so a change to it alters the reported children at once.
 */
#include "framework/ui/CAccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

CAccessibleComboBox::CAccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* CAccessibleComboBox::Box() const { return static_cast<QComboBox*>(widget()); }

QString CAccessibleComboBox::Value() const {
  // lineEdit() is null for a box that is not editable, so the test must come first.
  return Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
}

QString CAccessibleComboBox::text(QAccessible::Text kind) const {
  switch (kind) {
    case QAccessible::Name:
      if (!Box()->accessibleName().isEmpty()) return Box()->accessibleName();
      return Value();
    case QAccessible::Value: return Value();
    case QAccessible::Accelerator: return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default: return QAccessibleWidget::text(kind);
  }
}

int CAccessibleComboBox::childCount() const { return Box()->isEditable() ? 2 : 1; }

QAccessibleInterface* CAccessibleComboBox::child(int index) const {
  // The list counts as a child even while it is closed.
  if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
  if (index == 1 && Box()->isEditable()) return QAccessible::queryAccessibleInterface(Box()->lineEdit());
  return nullptr;
}

int CAccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  if (child->object() == Box()->view()) return 0;
  if (Box()->isEditable() && child->object() == Box()->lineEdit()) return 1;
  return -1;
}

QAccessibleInterface* CAccessibleComboBox::childAt(int x, int y) const {
  if (Box()->isEditable() && Box()->lineEdit()->rect().contains(x, y)) return child(1);
  return nullptr;
}

// An editable box passes its focus on to its edit field, which is then the focused child.
QAccessibleInterface* CAccessibleComboBox::focusChild() const { return Box()->isEditable() ? child(1) : nullptr; }

QStringList CAccessibleComboBox::actionNames() const {
  return QStringList{QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
}

// Both actions do the same: they toggle the list, closing it when its view is visible. Other names
// are ignored.
void CAccessibleComboBox::doAction(const QString& actionName) {
  if (actionName != QAccessibleActionInterface::showMenuAction() &&
      actionName != QAccessibleActionInterface::pressAction()) {
    return;
  }
  if (Box()->view()->isVisible()) {
    Box()->hidePopup();
  } else {
    Box()->showPopup();
  }
}

// No keys are listed per action; text() gives the Down key as the accelerator instead.
QStringList CAccessibleComboBox::keyBindingsForAction(const QString&) const { return {}; }
