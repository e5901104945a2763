#pragma once
// A display of the benchmark's own: an X server in memory (Xvfb) started for the run, on
// which the benchmark sees each top-level window that a program of it shows, when the server
// maps it. No window manager runs there, so a window shows the moment its program asks.

#include <sys/types.h>

#include <chrono>
#include <string>

struct xcb_connection_t;

class CVirtualDisplay {
 public:
  // Starts the server on a free display number; throws std::runtime_error when it cannot.
  CVirtualDisplay();
  ~CVirtualDisplay();
  CVirtualDisplay(const CVirtualDisplay&) = delete;
  CVirtualDisplay& operator=(const CVirtualDisplay&) = delete;

  // ":N", for DISPLAY.
  const std::string& Name() const { return name_; }
  // Forgets the windows mapped so far.
  void Drain();
  // Waits at most `patience` for a top-level window to be mapped; answers whether one was.
  bool WaitForMappedWindow(std::chrono::milliseconds patience);

 private:
  pid_t server_ = -1;
  std::string name_;
  xcb_connection_t* connection_ = nullptr;
};
