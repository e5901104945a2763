#pragma once
// A family's icon map as read once: its "name|code" entries in order, and the first entry of
// each name, found without walking the map, by the exact name or without regard to letter case.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/CStringArray.h"

class CIconMap {
 public:
  // fallback: the entries are the printable characters given to a family without a map.
  CIconMap(CStringArray entries, bool fallback);

  const CStringArray& Entries() const { return entries_; }
  bool IsFallback() const { return fallback_; }
  // Field 1 of the first entry whose name is exactly name; null when there is none.
  const CString* FirstCodeField(std::u16string_view name) const;
  // The same, with names compared without regard to letter case.
  const CString* FirstCodeFieldNoCase(std::u16string_view name) const;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>()(text); }
  };
  using FieldByName = std::unordered_map<std::u16string, CString, TextHash, std::equal_to<>>;

  CStringArray entries_;
  bool fallback_;
  FieldByName exact_;
  // Keyed by the lower-case name.
  FieldByName noCase_;
};
