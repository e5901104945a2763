#pragma once
// Counts the allocations made through operator new while an AllocationCount lives, so that a
// test can show that some work allocates nothing. The counting replacement of operator new is
// in AllocationCount.cpp and serves the whole test program; under AddressSanitizer, which has
// its own, nothing is counted.

#include <cstddef>

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  // Allocations since this count began.
  std::size_t Made() const;
  // Whether this build counts allocations at all.
  static bool IsCounted();

 private:
  std::size_t start_;
};
