#pragma once
// The top-level items of a menu. Every non-const access counts as a change, so that
// indexes built over the tree (the numbering of links) know when to rebuild.

#include <cstdint>
#include <vector>

#include "framework/CMenuItem.h"

class CMenuItemArray {
 public:
  using Items = std::vector<CMenuItem>;

  CMenuItemArray() = default;
  CMenuItemArray(std::initializer_list<CMenuItem> items) : items_(items) {}
  CMenuItemArray(const CMenuItemArray& other) : items_(other.items_) {}
  CMenuItemArray& operator=(const CMenuItemArray& other) {
    Changed();
    if (this != &other) items_ = other.items_;
    return *this;
  }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const CMenuItem& operator[](std::size_t index) const { return items_[index]; }
  CMenuItem& operator[](std::size_t index) { return Edit()[index]; }
  Items::const_iterator begin() const { return items_.begin(); }
  Items::const_iterator end() const { return items_.end(); }
  Items::iterator begin() { return Edit().begin(); }
  Items::iterator end() { return Edit().end(); }
  CMenuItem& back() { return Edit().back(); }
  const CMenuItem& back() const { return items_.back(); }

  void push_back(const CMenuItem& item) { Edit().push_back(item); }
  void push_back(CMenuItem&& item) { Edit().push_back(std::move(item)); }
  void clear() { Edit().clear(); }
  void resize(std::size_t count) { Edit().resize(count); }
  void reserve(std::size_t count) { items_.reserve(count); }

  const Items& Get() const { return items_; }
  // The items for changing; whatever was built over the tree is stale from here on.
  Items& Edit() {
    Changed();
    return items_;
  }
  std::uint64_t GetGeneration() const { return generation_; }

 private:
  void Changed() { ++generation_; }

  Items items_;
  std::uint64_t generation_ = 0;
};

// The menu record: a count, then the records of the items in order.
void SerializeMenuItems(CArchive& archive, CMenuItemArray& items);
