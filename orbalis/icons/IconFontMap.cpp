#include "framework/icons/FontAwesomeIconTable.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/FallbackCharacters.h"
#include "orbalis/icons/HalflingsCodeList.h"
#include "orbalis/icons/IconFamilies.h"
#include "orbalis/icons/IconFontFolders.h"
#include "orbalis/icons/IconMapFile.h"
#include "orbalis/icons/MaterialIconTable.h"

namespace orbalis {

namespace {

template <typename Table>
void AppendTableEntries(const Table& table, CStringArray& entries) {
  CString entry;
  for (const auto& row : table) {
    entry.Format(u"%s|%04x", row.name, static_cast<unsigned>(row.code));
    entries.Add(entry);
  }
}

void AppendHalflingsEntries(CStringArray& entries) {
  CString entry;
  for (const char32_t code : HalflingsCodeList) {
    entry.Format(u"%04x|%04x", static_cast<unsigned>(code), static_cast<unsigned>(code));
    entries.Add(entry);
  }
}

void AppendFallbackEntries(CStringArray& entries) {
  CString entry;
  for (const char16_t character : FallbackCharacters) {
    entry.Format(u"%c|%c", static_cast<int>(character), static_cast<int>(character));
    entries.Add(entry);
  }
}

}  // namespace

void CZelvoraExtension::GetIconFontMap(const CString& family, CStringArray& entries) const {
  if (family == u"Font Awesome") {
    AppendTableEntries(FontAwesomeIconTable, entries);
  } else if (IsMaterialIconsFamily(family)) {
    AppendTableEntries(MaterialIconTable, entries);
  } else if (IsHalflingsFamily(family)) {
    AppendHalflingsEntries(entries);
  } else {
    AppendMapFileEntries(FamilyFolderOf(fontLibraryFolder, family), entries);
  }
  if (entries.IsEmpty()) AppendFallbackEntries(entries);
}

}  // namespace orbalis
