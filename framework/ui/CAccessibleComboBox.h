#pragma once
// What the accessibility bus reports for a combo box. Qt's own report gives, on this platform,
// the box's current text as its name even when the box has a name of its own; here a box named
// by its label ("Font:", "URL:") is reported by that name, and everything else as Qt reports
// it: the text as the value (and as the name of a box without one), the open list and the edit
// field as children, the action that opens the list.

#include <QAccessibleWidget>

class QComboBox;

class CAccessibleComboBox : public QAccessibleWidget {
 public:
  explicit CAccessibleComboBox(QComboBox* box);

  QString text(QAccessible::Text kind) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  QComboBox* Box() const;
  QString Value() const;
};
