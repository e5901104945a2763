// The widget tests run in one offscreen application whose settings live in a folder of the
// run's own: no test reads or writes the user's settings, clipboard or screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>

#include "tests/widgets/WidgetTestEnvironment.h"

int main(int argc, char** argv) {
  // Discovery runs the program without the test's environment: never on the real display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  const WidgetTestEnvironment environment;
  return RUN_ALL_TESTS();
}
