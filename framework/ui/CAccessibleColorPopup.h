#pragma once
// What the accessibility bus reports for the palette popup: a list of its elements in reading
// order (the automatic box, the 140 cells row by row, the colour dialog's box), the one under
// the hover as the focused child. Qt leaves popup windows out of the application's children,
// so the popup shows on the bus as the child of its picker.

#include <QAccessibleWidget>
#include <vector>

class CColorPopup;

class CAccessibleColorPopup : public QAccessibleWidget {
 public:
  explicit CAccessibleColorPopup(CColorPopup* popup);
  ~CAccessibleColorPopup() override;

  QAccessibleInterface* parent() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  CColorPopup* Popup() const;
  QAccessibleInterface* ChildOfElement(int element) const;

  // The elements' reports, made when first asked for and kept, so that the bus sees the same
  // element under the same id; 0 for one not made yet.
  mutable std::vector<QAccessible::Id> childIds_;
};
