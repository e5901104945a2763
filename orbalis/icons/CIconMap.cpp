/*
 * Answers which code belongs to an icon name, from packed entries and two hash tables over them.
 * The constructor indexes each entry in both tables, one comparing names exactly and one ignoring
 * letter case; a lookup hashes the given name the same way and probes on from there. The tables
 * hold entry numbers only, so a probe reads names back from entries_, which must stay unchanged
 * once indexed.
 */
#include "orbalis/icons/CIconMap.h"

namespace {

constexpr std::size_t kFirstBuckets = 16;

char16_t Folded(char16_t ch, bool ignoreCase) { return ignoreCase ? ToLowerChar(ch) : ch; }

// Folds each character before mixing it in, so that names SameName calls equal get equal hashes.
// The final shift brings high bits down to the low ones, since the bucket mask keeps only those.
std::size_t HashOf(std::u16string_view name, bool ignoreCase) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char16_t ch : name) hash = (hash ^ Folded(ch, ignoreCase)) * 1099511628211u;
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

bool SameName(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Folded(a[i], ignoreCase) != Folded(b[i], ignoreCase)) return false;
  }
  return true;
}

}  // namespace

CIconMap::CIconMap(CIconMapEntries entries, bool fallback) : entries_(std::move(entries)), fallback_(fallback) {
  entries_.ShrinkToFit();
  // Set before the first Index call, since it decides both the hash and the comparison.
  noCase_.ignoreCase = true;
  for (std::size_t entry = 0; entry < entries_.Size(); ++entry) {
    Index(exact_, entry);
    Index(noCase_, entry);
  }
}

void CIconMap::AppendEntriesTo(CStringArray& list) const {
  for (std::size_t entry = 0; entry < entries_.Size(); ++entry) list.Add(entries_.Entry(entry));
}

std::u16string_view CIconMap::NameField(std::size_t entry) const {
  // The name comes first in the entry's text, so field 0 ends within it.
  const std::u16string_view name = entries_.NameOf(entry);
  return name.substr(0, name.find(u'|'));
}

std::u16string_view CIconMap::CodeField(std::size_t entry) const {
  const std::u16string_view name = entries_.NameOf(entry);
  const std::size_t separator = name.find(u'|');
  // A name without "|" is followed by the code, which field 1 runs into up to its first "|";
  // else field 1 starts inside the name and ends at its next "|" or at the name's end.
  const std::u16string_view rest =
      separator == std::u16string_view::npos ? entries_.Code(entries_.CodeIndexOf(entry)) : name.substr(separator + 1);
  return rest.substr(0, rest.find(u'|'));
}

// Keeps the table at most half full, so that a probe reaches an empty bucket and ends. With 16
// buckets, 8 names fit; the next call, even for a duplicate, makes it 32. The size stays a power
// of two, as the mask needs.
void CIconMap::Index(NameIndex& index, std::size_t entry) {
  if (index.buckets.empty() || 2 * (index.names + 1) > index.buckets.size()) {
    std::vector<std::uint32_t> old = std::move(index.buckets);
    index.buckets.assign(old.empty() ? kFirstBuckets : 2 * old.size(), 0);
    index.names = 0;
    for (const std::uint32_t kept : old) {
      if (kept != 0) Index(index, kept - 1);
    }
  }
  const std::u16string_view name = NameField(entry);
  const std::size_t mask = index.buckets.size() - 1;
  for (std::size_t bucket = HashOf(name, index.ignoreCase) & mask;; bucket = (bucket + 1) & mask) {
    const std::uint32_t held = index.buckets[bucket];
    if (held == 0) {
      index.buckets[bucket] = static_cast<std::uint32_t>(entry + 1);
      ++index.names;
      return;
    }
    // The first entry of a name is the one the icon list and the outline show.
    if (SameName(NameField(held - 1), name, index.ignoreCase)) return;
  }
}

std::optional<std::size_t> CIconMap::Find(const NameIndex& index, std::u16string_view name) const {
  // A map without entries has no buckets, and a mask made from size 0 would send the probe out of
  // range.
  if (index.buckets.empty()) return std::nullopt;
  const std::size_t mask = index.buckets.size() - 1;
  for (std::size_t bucket = HashOf(name, index.ignoreCase) & mask;; bucket = (bucket + 1) & mask) {
    const std::uint32_t held = index.buckets[bucket];
    if (held == 0) return std::nullopt;
    if (SameName(NameField(held - 1), name, index.ignoreCase)) return held - 1;
  }
}

std::optional<CString> CIconMap::FirstCodeField(std::u16string_view name) const {
  const std::optional<std::size_t> entry = Find(exact_, name);
  // Only a name not held gives none; an entry with an empty code answers an empty string.
  if (!entry) return std::nullopt;
  return CString(CodeField(*entry));
}

std::optional<CString> CIconMap::FirstCodeFieldNoCase(std::u16string_view name) const {
  const std::optional<std::size_t> entry = Find(noCase_, name);
  if (!entry) return std::nullopt;
  return CString(CodeField(*entry));
}
