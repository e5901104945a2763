#include "framework/CXmlAttributes.h"

#include <algorithm>

#include "framework/CXmlArena.h"

namespace {

// Lists this short are sorted by insertion, without the room a stable sort asks for.
constexpr std::size_t kShortList = 16;

bool NameBefore(const CXmlAttributes::Attribute& a, const CXmlAttributes::Attribute& b) { return a.first < b.first; }

void SortByName(CXmlAttributes::Attribute* items, std::size_t count) {
  if (count > kShortList) {
    std::stable_sort(items, items + count, NameBefore);
    return;
  }
  for (std::size_t i = 1; i < count; ++i) {
    const CXmlAttributes::Attribute item = items[i];
    std::size_t at = i;
    for (; at > 0 && NameBefore(item, items[at - 1]); --at) items[at] = items[at - 1];
    items[at] = item;
  }
}

}  // namespace

void CXmlAttributes::Merge(const Attribute* more, std::size_t count, CXmlArena& arena) {
  if (count == 0) return;
  const std::size_t total = count_ + count;
  Attribute* items = arena.AllocateArray<Attribute>(total);
  std::copy(items_, items_ + count_, items);
  std::copy(more, more + count, items + count_);
  // Equal names stay in the order they were read, so the last of each run is the one kept.
  SortByName(items, total);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < total; ++i) {
    if (i + 1 < total && items[i + 1].first == items[i].first) continue;
    items[kept++] = items[i];
  }
  items_ = items;
  count_ = static_cast<std::uint32_t>(kept);
}

BOOL CXmlAttributes::Lookup(std::u16string_view name, CString& value) const {
  const Attribute* found = std::lower_bound(begin(), end(), Attribute{name, {}}, NameBefore);
  if (found == end() || found->first != name) return FALSE;
  value = CString(found->second);
  return TRUE;
}

bool operator==(const CXmlAttributes& a, const CXmlAttributes& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
