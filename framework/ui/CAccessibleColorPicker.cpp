/*
 * Reports a colour picker to assistive tools as a button whose one possible child is its open
 * popup. state(), childCount(), child() and indexOfChild() all ask ShownPopup(), so the expanded
 * flag and the child they report agree. Nothing is cached here; the answers come from the live
 * widget.
 */
#include "framework/ui/CAccessibleColorPicker.h"

#include "framework/ui/CColorPicker.h"

CAccessibleColorPicker::CAccessibleColorPicker(CColorPicker* picker) : QAccessibleWidget(picker, QAccessible::Button) {}

// The cast holds because the constructor accepts nothing but a CColorPicker.
CColorPicker* CAccessibleColorPicker::Picker() const { return static_cast<CColorPicker*>(widget()); }

// A popup that exists but is hidden counts as none, so callers need a single null test.
QWidget* CAccessibleColorPicker::ShownPopup() const {
  QWidget* popup = Picker()->Popup();
  return popup != nullptr && popup->isVisible() ? popup : nullptr;
}

QAccessible::State CAccessibleColorPicker::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.pressed = Picker()->isDown();
  state.hasPopup = true;
  state.expandable = true;
  state.expanded = ShownPopup() != nullptr;
  state.collapsed = !state.expanded;
  return state;
}

int CAccessibleColorPicker::childCount() const { return ShownPopup() != nullptr ? 1 : 0; }

QAccessibleInterface* CAccessibleColorPicker::child(int index) const {
  QWidget* popup = ShownPopup();
  return index == 0 && popup != nullptr ? QAccessible::queryAccessibleInterface(popup) : nullptr;
}

int CAccessibleColorPicker::indexOfChild(const QAccessibleInterface* child) const {
  QWidget* popup = ShownPopup();
  // Matched by the widget behind the report, not by the report's own address.
  return child != nullptr && popup != nullptr && child->object() == popup ? 0 : -1;
}

// The popup is a window of its own, outside the picker's rectangle.
QAccessibleInterface* CAccessibleColorPicker::childAt(int, int) const { return nullptr; }

QStringList CAccessibleColorPicker::actionNames() const { return QStringList{pressAction()}; }

// As a click: the popup opens once the bus has had its answer.
void CAccessibleColorPicker::doAction(const QString& actionName) {
  if (actionName == pressAction()) Picker()->animateClick();
}

QStringList CAccessibleColorPicker::keyBindingsForAction(const QString&) const { return {}; }
