#pragma once
// The application's style for the length of a scope ("windows" is the classic one, "fusion"
// a themed one); the previous style comes back when the scope ends.

#include <QApplication>
#include <QString>
#include <QStyle>

class ScopedApplicationStyle {
 public:
  explicit ScopedApplicationStyle(const QString& name) : previous_(QApplication::style()->name()) {
    QApplication::setStyle(name);
  }
  ~ScopedApplicationStyle() { QApplication::setStyle(previous_); }
  ScopedApplicationStyle(const ScopedApplicationStyle&) = delete;
  ScopedApplicationStyle& operator=(const ScopedApplicationStyle&) = delete;

 private:
  QString previous_;
};
