#pragma once
// An open file descriptor that is closed when its owner goes, whichever way it goes.

#include <unistd.h>

#include <utility>

class CFileDescriptor {
 public:
  explicit CFileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~CFileDescriptor() { Close(); }
  CFileDescriptor(CFileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  CFileDescriptor& operator=(CFileDescriptor&& other) noexcept {
    if (this != &other) {
      Close();
      descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
  }
  CFileDescriptor(const CFileDescriptor&) = delete;
  CFileDescriptor& operator=(const CFileDescriptor&) = delete;

  int Get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }
  void Close() {
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  }
  // Gives the descriptor up to the caller, who closes it.
  int Release() { return std::exchange(descriptor_, -1); }

 private:
  int descriptor_;
};
