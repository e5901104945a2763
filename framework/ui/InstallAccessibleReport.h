#pragma once
// Has the accessibility bus report every Widget made from now on through Report, once per
// pair. Qt keeps the report it made first for each widget, so it is installed before the
// first widget of the kind is made.

#include <QAccessible>
#include <QObject>
#include <QString>

template <typename Widget, typename Report>
void InstallAccessibleReport() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
      if (className != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
      auto* widget = qobject_cast<Widget*>(object);
      return widget != nullptr ? new Report(widget) : nullptr;
    });
    return true;
  }();
  (void)installed;
}
