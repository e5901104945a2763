#pragma once
// The designed ids of a window's controls that a screen reader would find without a name.

#include <QLabel>
#include <QWidget>
#include <vector>

#include "framework/ui/CTemplateWindow.h"
#include "tests/widgets/AccessibleNameOf.h"

inline std::vector<int> UnnamedControls(QWidget& window) {
  std::vector<int> unnamed;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    const int id = CTemplateWindow::GetDlgCtrlID(control);
    if (id <= 0 || qobject_cast<QLabel*>(control) != nullptr) continue;
    if (AccessibleNameOf(control).isEmpty()) unnamed.push_back(id);
  }
  return unnamed;
}
