#pragma once
// SIGINT and SIGTERM as requests to stop a publish run: while an object of this class lives,
// either signal is noted instead of ending the process at once, so that the run can stop its
// workers and remove what it built; the process then ends by the same signal, as its parent
// expects of a program interrupted (exit status 130 or 143 in a shell).

#include <csignal>

class CStopSignals {
 public:
  // Takes over SIGINT and SIGTERM, but a signal that the process was started ignoring (as
  // the shell starts background jobs) stays ignored.
  CStopSignals();
  // Gives the signals back as they were.
  ~CStopSignals();
  CStopSignals(const CStopSignals&) = delete;
  CStopSignals& operator=(const CStopSignals&) = delete;

  // Whether one of the signals came.
  static bool Received();
  // Gives the signals back and ends the process by the one that came.
  [[noreturn]] void EndByReceivedSignal();

 private:
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
};
