#pragma once
// Shared by the record targets: what loads must store, load again and store the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/CArchive.h"
#include "tests/support/RecordArchive.h"

// Loads the bytes into a fresh object; false when the archive refused them.
template <typename Object>
bool LoadsRecord(Object& object, std::span<const std::uint8_t> bytes) {
  try {
    LoadRecord(object, bytes);
  } catch (const CArchiveException&) {
    return false;
  }
  return true;
}

// A second load of what the first load stored must store exactly the same bytes.
template <typename Object>
void CheckRoundTrip(std::span<const std::uint8_t> bytes) {
  Object first;
  if (!LoadsRecord(first, bytes)) return;
  const std::vector<std::uint8_t> stored = StoreRecord(first);
  Object second;
  if (!LoadsRecord(second, stored)) {
    std::fprintf(stderr, "a stored record does not load again\n");
    std::abort();
  }
  if (StoreRecord(second) != stored) {
    std::fprintf(stderr, "the second load differs from the first\n");
    std::abort();
  }
}
