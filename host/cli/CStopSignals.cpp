#include "host/cli/CStopSignals.h"

#include <unistd.h>

#include <cstdlib>

namespace {

volatile std::sig_atomic_t receivedSignal = 0;

void NoteSignal(int number) { receivedSignal = number; }

// Without SA_RESTART, so that a wait for the workers wakes up to look at the request.
void TakeOver(int number, struct sigaction& previous) {
  sigaction(number, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN) return;
  struct sigaction noting {};
  noting.sa_handler = NoteSignal;
  sigemptyset(&noting.sa_mask);
  sigaction(number, &noting, nullptr);
}

}  // namespace

CStopSignals::CStopSignals() {
  receivedSignal = 0;
  TakeOver(SIGINT, previousInterrupt_);
  TakeOver(SIGTERM, previousTerminate_);
}

CStopSignals::~CStopSignals() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool CStopSignals::Received() { return receivedSignal != 0; }

void CStopSignals::EndByReceivedSignal() {
  const int number = receivedSignal;
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
  signal(number, SIG_DFL);
  raise(number);
  // Only if the signal is blocked: the status a shell gives a process it ended.
  _exit(128 + number);
}
