#pragma once
// What the accessibility bus reports for one element of the palette popup, a cell or a box: its
// name as the tooltip gives it, its place on the screen, selected when it holds the colour the
// popup opened with, focused while the hover is on it, and the press action that chooses it as
// a click does. The popup's report owns it.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class CColorPopup;

class CAccessibleColorPopupElement : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CAccessibleColorPopupElement(CColorPopup* popup, int element);

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  QPointer<CColorPopup> popup_;
  int element_;
};
