#include "extension/ResourceChain.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Fixed room and no allocation, so that adding a table at load time cannot fail for
// lack of memory and nothing has to be destroyed at unload time.
constexpr std::size_t kMaxTables = 8;

struct CResourceTables {
  std::array<std::span<const CResourceEntry>, kMaxTables> tables{};
  std::size_t count = 0;
};

constinit CResourceTables chain;

}  // namespace

bool AddResourceTable(std::span<const CResourceEntry> table) {
  if (chain.count == kMaxTables) return false;
  chain.tables[chain.count++] = table;
  return true;
}

void RemoveResourceTable(std::span<const CResourceEntry> table) {
  const auto begin = chain.tables.begin();
  const auto end = begin + static_cast<std::ptrdiff_t>(chain.count);
  const auto found = std::find_if(begin, end, [table](std::span<const CResourceEntry> added) {
    return added.data() == table.data() && added.size() == table.size();
  });
  if (found == end) return;
  std::move(found + 1, end, found);
  chain.tables[--chain.count] = {};
}

// The table added last is searched first.
const CPictureResource* FindPictureResource(UINT number) {
  for (std::size_t index = chain.count; index-- > 0;) {
    for (const CResourceEntry& entry : chain.tables[index]) {
      if (entry.number == number) return entry.picture;
    }
  }
  return nullptr;
}

HBITMAP LoadBitmapResource(UINT number) {
  const CPictureResource* picture = FindPictureResource(number);
  return picture ? NewBitmapFromPicture(*picture) : nullptr;
}
