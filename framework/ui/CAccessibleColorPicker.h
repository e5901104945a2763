#pragma once
// What the accessibility bus reports for a colour picker: a push button named by its label and
// described by its colour's name, whose press opens the palette popup, and which holds the open
// popup as its one child, since Qt leaves popup windows off the bus.

#include <QAccessibleWidget>

class CColorPicker;

class CAccessibleColorPicker : public QAccessibleWidget {
 public:
  explicit CAccessibleColorPicker(CColorPicker* picker);

  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  CColorPicker* Picker() const;
  // The popup while it shows; hidden while its colour dialog is answered.
  QWidget* ShownPopup() const;
};
