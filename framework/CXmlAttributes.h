#pragma once
// The attributes of an element: each name with its raw value, read in place from the
// element's attribute text, kept in ascending order of names (one value per name) and listed
// in the document's arena. Callers read it as the map of texts it stands for.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/CString.h"
#include "platform/Types.h"

class CXmlArena;

class CXmlAttributes {
 public:
  // A name and its value, as a map's entry holds them.
  using Attribute = std::pair<std::u16string_view, std::u16string_view>;
  using const_iterator = const Attribute*;

  CXmlAttributes() = default;
  CXmlAttributes(const CXmlAttributes&) = delete;
  CXmlAttributes& operator=(const CXmlAttributes&) = delete;

  int GetCount() const { return static_cast<int>(count_); }
  int GetSize() const { return GetCount(); }
  bool IsEmpty() const { return count_ == 0; }
  // The value stored for the name (exact, case-sensitive); false, with value untouched, when absent.
  BOOL Lookup(std::u16string_view name, CString& value) const;

  const_iterator begin() const { return items_; }
  const_iterator end() const { return items_ + count_; }

  friend bool operator==(const CXmlAttributes& a, const CXmlAttributes& b);

 private:
  friend class CXmlElement;
  friend class CXmlDocument;

  // Replaces the list by the pairs read so far and then more, in the order they were read: a
  // later equal name replaces the earlier value, as storing them one by one in a map would.
  void Merge(const Attribute* more, std::size_t count, CXmlArena& arena);
  void RemoveAll() {
    items_ = nullptr;
    count_ = 0;
  }

  Attribute* items_ = nullptr;
  std::uint32_t count_ = 0;
};
