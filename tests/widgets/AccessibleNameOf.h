#pragma once
// The name a screen reader reads for a widget, through the accessibility interface Qt gives it.

#include <QAccessible>
#include <QString>
#include <QWidget>

inline QString AccessibleNameOf(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}
