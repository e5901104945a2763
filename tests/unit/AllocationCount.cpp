/*
 * Replaces the global operator new and delete with versions over malloc and free, and counts
 * allocations while at least one AllocationCount lives. The counters are shared by the whole
 * program, so allocations of other threads count too; each object subtracts the total it saw at
 * its start.
 */
#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// AddressSanitizer brings its own operator new, which the libraries it serves call: a
// replacement here would free what that one allocated.
#if defined(__SANITIZE_ADDRESS__)
#define ZV_ALLOCATIONS_COUNTED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The check is nested because a compiler without __has_feature could not parse the call in one
// joined condition.
#define ZV_ALLOCATIONS_COUNTED 0
#endif
#endif
#ifndef ZV_ALLOCATIONS_COUNTED
#define ZV_ALLOCATIONS_COUNTED 1
#endif

namespace {

// This total is never reset, so counts that overlap do not disturb each other.
std::atomic<std::size_t> allocations{0};
// The number of living AllocationCount objects; a plain flag would be cleared by the first of two
// to end.
std::atomic<int> counting{0};

}  // namespace

#if ZV_ALLOCATIONS_COUNTED
namespace {

void* Allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
  // for one byte.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
#endif

AllocationCount::AllocationCount() : start_(allocations.load()) { counting.fetch_add(1); }

AllocationCount::~AllocationCount() { counting.fetch_sub(1); }

std::size_t AllocationCount::Made() const { return allocations.load() - start_; }

bool AllocationCount::IsCounted() { return ZV_ALLOCATIONS_COUNTED != 0; }
