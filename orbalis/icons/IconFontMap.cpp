#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/CIconMapCache.h"

namespace orbalis {

void CZelvoraExtension::GetIconFontMap(const CString& family, CStringArray& entries) const {
  const std::shared_ptr<const CIconMap> map = CIconMapCache::OfModule().MapOf(family, fontLibraryFolder);
  // The printable characters stand in only for a list that would stay empty.
  if (map->IsFallback() && !entries.IsEmpty()) return;
  map->AppendEntriesTo(entries);
}

}  // namespace orbalis
