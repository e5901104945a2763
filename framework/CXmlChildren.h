#pragma once
// The children of an element in document order, listed in the document's arena. Callers read
// it as a vector; only the element adds to it.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "framework/CXmlChild.h"

class CXmlArena;

class CXmlChildren {
 public:
  using value_type = CXmlChild;
  using const_iterator = const CXmlChild*;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  CXmlChildren() = default;
  CXmlChildren(const CXmlChildren&) = delete;
  CXmlChildren& operator=(const CXmlChildren&) = delete;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const CXmlChild* data() const { return items_; }
  const CXmlChild& operator[](std::size_t index) const { return items_[index]; }
  const CXmlChild& front() const { return items_[0]; }
  const CXmlChild& back() const { return items_[size_ - 1]; }

  const_iterator begin() const { return items_; }
  const_iterator end() const { return items_ + size_; }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

 private:
  friend class CXmlElement;
  friend class CXmlDocument;

  void Append(CXmlElement* child, CXmlArena& arena) {
    if (size_ == capacity_) Grow(arena, capacity_ == 0 ? kFirstCapacity : 2 * std::size_t{capacity_});
    new (items_ + size_) CXmlChild(child);
    ++size_;
  }
  // Room for at least capacity children.
  void Reserve(std::size_t capacity, CXmlArena& arena) {
    if (capacity > capacity_) Grow(arena, capacity);
  }
  void Grow(CXmlArena& arena, std::size_t capacity);
  // Forgets every child; their memory stays in the arena until the document lets it go.
  void Clear() {
    items_ = nullptr;
    size_ = 0;
    capacity_ = 0;
  }

  static constexpr std::size_t kFirstCapacity = 2;

  CXmlChild* items_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};
