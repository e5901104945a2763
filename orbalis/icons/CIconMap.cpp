/*
 * Indexes a map's entries by name at construction, once as written and once in lower case, so that
 * both lookups are hash searches. The returned pointers lead into this object and last only as
 * long as it does.
 */
#include "orbalis/icons/CIconMap.h"

#include "orbalis/icons/IconMapEntry.h"

namespace {

std::u16string LowerCase(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& ch : lower) ch = ToLowerChar(ch);
  return lower;
}

}  // namespace

CIconMap::CIconMap(CStringArray entries, bool fallback) : entries_(std::move(entries)), fallback_(fallback) {
  for (const CString& entry : entries_) {
    const std::u16string_view name = entry.View().substr(0, entry.View().find(u'|'));
    const CString code = ExtractField(entry, 1);
    // The first entry of a name is the one the icon list and the outline show.
    exact_.try_emplace(std::u16string(name), code);
    // With "Home|f015" before "home|e88a", looking up "HOME" here gives "f015", while the exact
    // index gives "e88a" for "home".
    noCase_.try_emplace(LowerCase(name), code);
  }
}

const CString* CIconMap::FirstCodeField(std::u16string_view name) const {
  const auto found = exact_.find(name);
  return found == exact_.end() ? nullptr : &found->second;
}

const CString* CIconMap::FirstCodeFieldNoCase(std::u16string_view name) const {
  const auto found = noCase_.find(LowerCase(name));
  return found == noCase_.end() ? nullptr : &found->second;
}
