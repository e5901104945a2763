#include "framework/CXmlChildren.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "framework/CXmlArena.h"

void CXmlChildren::Grow(CXmlArena& arena, std::size_t capacity) {
  if (capacity > UINT32_MAX) throw std::length_error("an element holds too many children");
  CXmlChild* items = arena.AllocateArray<CXmlChild>(capacity);
  // The old list stays in the arena; lists double, so what is left behind is at most what is kept.
  if (size_) std::memcpy(static_cast<void*>(items), items_, size_ * sizeof(CXmlChild));
  items_ = items;
  capacity_ = static_cast<std::uint32_t>(capacity);
}
