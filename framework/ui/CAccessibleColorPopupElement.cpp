#include "framework/ui/CAccessibleColorPopupElement.h"

#include <QMetaObject>

#include "framework/ui/CColorPopup.h"
#include "platform/qt/QtConversions.h"

CAccessibleColorPopupElement::CAccessibleColorPopupElement(CColorPopup* popup, int element)
    : popup_(popup), element_(element) {}

bool CAccessibleColorPopupElement::isValid() const { return popup_ != nullptr; }

// An element is no object of its own; reporting the popup here would make Qt take the element
// for the popup's report.
QObject* CAccessibleColorPopupElement::object() const { return nullptr; }

QWindow* CAccessibleColorPopupElement::window() const { return popup_ != nullptr ? popup_->windowHandle() : nullptr; }

QAccessibleInterface* CAccessibleColorPopupElement::parent() const {
  return popup_ != nullptr ? QAccessible::queryAccessibleInterface(popup_.data()) : nullptr;
}

QAccessibleInterface* CAccessibleColorPopupElement::child(int) const { return nullptr; }

int CAccessibleColorPopupElement::childCount() const { return 0; }

int CAccessibleColorPopupElement::indexOfChild(const QAccessibleInterface*) const { return -1; }

QAccessibleInterface* CAccessibleColorPopupElement::childAt(int, int) const { return nullptr; }

QString CAccessibleColorPopupElement::text(QAccessible::Text kind) const {
  if (popup_ == nullptr || kind != QAccessible::Name) return QString();
  return ToQString(popup_->ElementName(element_));
}

void CAccessibleColorPopupElement::setText(QAccessible::Text, const QString&) {}

QRect CAccessibleColorPopupElement::rect() const {
  if (popup_ == nullptr) return QRect();
  const QRect client = ToQRect(popup_->Layout().ElementRect(element_));
  return QRect(popup_->mapToGlobal(client.topLeft()), client.size());
}

QAccessible::Role CAccessibleColorPopupElement::role() const { return QAccessible::ListItem; }

QAccessible::State CAccessibleColorPopupElement::state() const {
  QAccessible::State state;
  if (popup_ == nullptr) {
    state.invalid = true;
    return state;
  }
  state.selectable = true;
  state.focusable = true;
  state.selected = element_ == popup_->ChosenIndex();
  state.focused = element_ == popup_->HoverIndex();
  // Hidden while the colour dialog it opened is answered.
  state.invisible = !popup_->isVisible();
  return state;
}

void* CAccessibleColorPopupElement::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList CAccessibleColorPopupElement::actionNames() const { return QStringList{pressAction()}; }

// The choice runs once the bus has had its answer: whoever hears the end may take the picker
// away, the popup and this report with it.
void CAccessibleColorPopupElement::doAction(const QString& actionName) {
  if (actionName != pressAction() || popup_ == nullptr) return;
  const QPointer<CColorPopup> popup = popup_;
  const int element = element_;
  QMetaObject::invokeMethod(
      popup_.data(),
      [popup, element] {
        if (popup != nullptr) popup->Choose(element);
      },
      Qt::QueuedConnection);
}

QStringList CAccessibleColorPopupElement::keyBindingsForAction(const QString&) const { return {}; }
