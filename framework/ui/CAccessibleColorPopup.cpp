/*
 * Presents the palette popup as a list whose element reports are made on demand. The list counts
 * places in reading order while the popup has its own element numbers: child() turns a place into
 * an element, and ChildOfElement() goes the other way for hit testing and focus. childIds_ keeps
 * one slot per place.
 */
#include "framework/ui/CAccessibleColorPopup.h"

#include "framework/ui/CAccessibleColorPopupElement.h"
#include "framework/ui/CColorPopup.h"
#include "framework/ui/rules/ColorPopupReadingOrder.h"

CAccessibleColorPopup::CAccessibleColorPopup(CColorPopup* popup)
    : QAccessibleWidget(popup, QAccessible::List),
      childIds_(static_cast<std::size_t>(ColorPopupElementCount(popup->Layout().Boxes())), 0) {}

// Registering put the element reports in Qt's cache, so they are released by id; slots still 0
// were never filled.
CAccessibleColorPopup::~CAccessibleColorPopup() {
  for (const QAccessible::Id id : childIds_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

CColorPopup* CAccessibleColorPopup::Popup() const { return static_cast<CColorPopup*>(widget()); }

// Qt gives a window the application as its parent; the popup belongs to its picker.
QAccessibleInterface* CAccessibleColorPopup::parent() const {
  QWidget* picker = Popup()->parentWidget();
  return picker != nullptr ? QAccessible::queryAccessibleInterface(picker) : QAccessibleWidget::parent();
}

int CAccessibleColorPopup::childCount() const { return static_cast<int>(childIds_.size()); }

QAccessibleInterface* CAccessibleColorPopup::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // A reference, so that the id registered below stays in the slot.
  QAccessible::Id& id = childIds_[static_cast<std::size_t>(index)];
  if (id == 0) {
    const int element = ColorPopupElementAtPlace(index, Popup()->Layout().Boxes());
    id = QAccessible::registerAccessibleInterface(new CAccessibleColorPopupElement(Popup(), element));
  }
  return QAccessible::accessibleInterface(id);
}

// Looks only at reports already made; a search creates none.
int CAccessibleColorPopup::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  for (std::size_t i = 0; i < childIds_.size(); ++i) {
    if (childIds_[i] != 0 && QAccessible::accessibleInterface(childIds_[i]) == child) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* CAccessibleColorPopup::ChildOfElement(int element) const {
  return child(ColorPopupPlaceOfElement(element, Popup()->Layout().Boxes()));
}

QAccessibleInterface* CAccessibleColorPopup::childAt(int x, int y) const {
  // The bus gives screen coordinates, the layout expects the popup's own.
  const QPoint client = Popup()->mapFromGlobal(QPoint(x, y));
  return ChildOfElement(Popup()->Layout().ElementAt(POINT{client.x(), client.y()}));
}

QAccessibleInterface* CAccessibleColorPopup::focusChild() const { return ChildOfElement(Popup()->HoverIndex()); }
