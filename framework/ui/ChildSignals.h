#pragma once
// While a window is destroyed its own part goes first and its children after: what they signal
// then (a tree emptied, a list cleared) must not reach the handlers of a window half gone.

#include <QObject>

// Cuts every connection from the window and its children to the window's handlers.
inline void DisconnectChildSignals(QObject& window) {
  QObject::disconnect(&window, nullptr, &window, nullptr);
  for (QObject* child : window.findChildren<QObject*>()) QObject::disconnect(child, nullptr, &window, nullptr);
}
