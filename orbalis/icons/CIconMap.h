#pragma once
// A family's icon map as read once: its "name|code" entries in order, and the first entry of
// each name, found without walking the map, by the exact name or without regard to letter
// case. The entries are packed (CIconMapEntries) and the lookups hold entry numbers, not
// copies of names, so that a map costs about its characters.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "orbalis/icons/CIconMapEntries.h"
#include "platform/CStringArray.h"

class CIconMap {
 public:
  // fallback: the entries are the printable characters given to a family without a map.
  CIconMap(CIconMapEntries entries, bool fallback);

  std::size_t Size() const { return entries_.Size(); }
  // Appends every entry, "name|code", in order.
  void AppendEntriesTo(CStringArray& list) const;
  bool IsFallback() const { return fallback_; }
  // Field 1 of the first entry whose name (field 0) is exactly name; none when there is none.
  std::optional<CString> FirstCodeField(std::u16string_view name) const;
  // The same, with names compared without regard to letter case.
  std::optional<CString> FirstCodeFieldNoCase(std::u16string_view name) const;

 private:
  // Buckets of entry numbers plus one (0: empty), by the hash of the entry's name.
  struct NameIndex {
    bool ignoreCase = false;
    std::vector<std::uint32_t> buckets;
    std::size_t names = 0;
  };

  // Fields 0 and 1 of the entry's text, read in place.
  std::u16string_view NameField(std::size_t entry) const;
  std::u16string_view CodeField(std::size_t entry) const;
  // Keeps the entry as the first of its name unless one came before it.
  void Index(NameIndex& index, std::size_t entry);
  std::optional<std::size_t> Find(const NameIndex& index, std::u16string_view name) const;

  CIconMapEntries entries_;
  bool fallback_;
  NameIndex exact_;
  NameIndex noCase_;
};
