#pragma once
// The signals that end zvhost serve (SIGINT from Ctrl+C, SIGTERM, SIGHUP when the terminal
// goes), taken as a descriptor that becomes readable instead of their usual end, so that the
// server stops and the private folder goes. Made before any thread starts, so that every
// thread leaves them to this descriptor; the signals' old handling is back when it goes.

#include <signal.h>

#include "platform/CFileDescriptor.h"

class CStopSignalDescriptor {
 public:
  // Throws CHostError when the signals cannot be taken.
  CStopSignalDescriptor();
  ~CStopSignalDescriptor();
  CStopSignalDescriptor(const CStopSignalDescriptor&) = delete;
  CStopSignalDescriptor& operator=(const CStopSignalDescriptor&) = delete;

  int Descriptor() const { return descriptor_.Get(); }
  // Whether a signal came (and is not taken yet).
  bool Received() const;
  // Takes the signal that came, so that it does not end the program once its old handling is
  // back; false when none came.
  bool Take() const;

 private:
  sigset_t previous_;
  CFileDescriptor descriptor_;
};
