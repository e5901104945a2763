/*
 * Points file descriptor 2 at an in-memory file and later back at a saved duplicate, reading what
 * was collected. Both descriptors are -1 when nothing is being caught, so a second Release, or the
 * destructor after one, does nothing.
 */
#include "host/base/CCapturedStandardError.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace {

constexpr int kStandardError = 2;

}  // namespace

CCapturedStandardError::CCapturedStandardError() {
  // Text buffered before the capture must still reach the old target.
  std::cerr.flush();
  std::fflush(stderr);
  kept_ = memfd_create("zvhost-captured-stderr", MFD_CLOEXEC);
  if (kept_ < 0) return;
  saved_ = fcntl(kStandardError, F_DUPFD_CLOEXEC, 0);
  if (saved_ < 0 || dup2(kept_, kStandardError) < 0) {
    if (saved_ >= 0) close(saved_);
    close(kept_);
    saved_ = kept_ = -1;
  }
}

CCapturedStandardError::~CCapturedStandardError() { Release(); }

std::string CCapturedStandardError::Release() {
  if (kept_ < 0) return {};
  std::cerr.flush();
  std::fflush(stderr);
  dup2(saved_, kStandardError);
  close(saved_);
  std::string text;
  char buffer[4096];
  ssize_t count = 0;
  // pread takes its own offset, since the writes have left the file position at the end.
  for (off_t offset = 0; (count = pread(kept_, buffer, sizeof buffer, offset)) > 0; offset += count) {
    text.append(buffer, static_cast<std::size_t>(count));
  }
  close(kept_);
  saved_ = kept_ = -1;
  return text;
}
