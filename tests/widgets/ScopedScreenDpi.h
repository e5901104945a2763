#pragma once
// The screen density a test runs at, set through the screen's own override and given back
// when the scope ends.

#include "platform/CScreen.h"

class ScopedScreenDpi {
 public:
  explicit ScopedScreenDpi(int dpi) : previous_(CScreen::OverrideLogicalDpi(dpi)) {}
  ~ScopedScreenDpi() { CScreen::OverrideLogicalDpi(previous_); }
  ScopedScreenDpi(const ScopedScreenDpi&) = delete;
  ScopedScreenDpi& operator=(const ScopedScreenDpi&) = delete;

 private:
  int previous_;
};
