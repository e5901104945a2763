#pragma once
// Drives a property sheet that a call runs modally, as Properties does: once the sheet is
// open, act gets it; a sheet act leaves open is then cancelled, so that the call returns.

#include <QApplication>
#include <QTimer>
#include <functional>

#include "framework/ui/CPropertySheet.h"

inline CPropertySheet* OpenPropertySheet() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* sheet = qobject_cast<CPropertySheet*>(window);
    if (sheet != nullptr && sheet->isVisible()) return sheet;
  }
  return nullptr;
}

// False when runSheet opened no property sheet (whatever modal window it opened is closed).
inline bool WhileSheetOpen(const std::function<void()>& runSheet, const std::function<void(CPropertySheet&)>& act) {
  bool reached = false;
  QTimer::singleShot(0, [&] {
    CPropertySheet* sheet = OpenPropertySheet();
    if (sheet == nullptr) {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      return;
    }
    reached = true;
    act(*sheet);
    if (sheet->isVisible()) sheet->reject();
  });
  runSheet();
  return reached;
}
