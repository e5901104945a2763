#pragma once
// The dialogs need an application; it is made on the offscreen platform once and kept for the
// rest of the run, as the host keeps its own.

#include <QApplication>

inline void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "zv_benchmarks";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}
