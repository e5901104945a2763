/*
 * Blocks the stop signals for the calling thread and reads them from a signalfd instead; threads
 * started later inherit the blocked mask.
 */
#include "host/serve/CStopSignalDescriptor.h"

#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "host/base/HostError.h"

CStopSignalDescriptor::CStopSignalDescriptor() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  if (pthread_sigmask(SIG_BLOCK, &signals, &previous_) != 0) throw CHostError("cannot take the signals that stop");
  descriptor_ = CFileDescriptor(signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK));
  if (!descriptor_.IsOpen()) {
    const int error = errno;
    // The destructor does not run when a constructor throws, so the mask is put back here.
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    throw CHostError(std::string("cannot take the signals that stop: ") + std::strerror(error));
  }
}

bool CStopSignalDescriptor::Received() const {
  pollfd entry{descriptor_.Get(), POLLIN, 0};
  // A zero timeout makes this a glance that leaves the signal to be read by Take.
  return poll(&entry, 1, 0) > 0;
}

bool CStopSignalDescriptor::Take() const {
  signalfd_siginfo signal{};
  // With nothing pending the non-blocking read gives -1, which never equals the size.
  return read(descriptor_.Get(), &signal, sizeof signal) == sizeof signal;
}

CStopSignalDescriptor::~CStopSignalDescriptor() {
  descriptor_.Close();
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}
