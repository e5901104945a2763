#include "orbalis/icons/CIconMapCache.h"

#include "framework/icons/FontAwesomeIconTable.h"
#include "orbalis/icons/FallbackCharacters.h"
#include "orbalis/icons/HalflingsCodeList.h"
#include "orbalis/icons/IconFamilies.h"
#include "orbalis/icons/IconFontFolders.h"
#include "orbalis/icons/IconMapFile.h"
#include "orbalis/icons/MaterialIconTable.h"

namespace orbalis {

namespace {

// A map of one entry for each value, as entryOf writes it.
template <typename Values, typename EntryOf>
std::shared_ptr<const CIconMap> MakeMap(const Values& values, EntryOf entryOf, bool fallback) {
  CStringArray entries;
  CString entry;
  for (const auto& value : values) {
    entryOf(entry, value);
    entries.Add(entry);
  }
  return std::make_shared<const CIconMap>(std::move(entries), fallback);
}

template <typename Table>
std::shared_ptr<const CIconMap> TableMap(const Table& table) {
  return MakeMap(
      table,
      [](CString& entry, const auto& row) { entry.Format(u"%s|%04x", row.name, static_cast<unsigned>(row.code)); },
      false);
}

std::shared_ptr<const CIconMap> HalflingsMap() {
  return MakeMap(
      HalflingsCodeList,
      [](CString& entry, char32_t code) {
        entry.Format(u"%04x|%04x", static_cast<unsigned>(code), static_cast<unsigned>(code));
      },
      false);
}

const std::shared_ptr<const CIconMap>& FallbackMap() {
  static const std::shared_ptr<const CIconMap> map = MakeMap(
      FallbackCharacters,
      [](CString& entry, char16_t character) {
        entry.Format(u"%c|%c", static_cast<int>(character), static_cast<int>(character));
      },
      true);
  return map;
}

bool StampIsCurrent(const std::optional<FileStamp>& cached, const std::optional<FileStamp>& now) {
  return cached == now && (!now || IsSettled(*now));
}

}  // namespace

CIconMapCache& CIconMapCache::OfModule() {
  static CIconMapCache cache;
  return cache;
}

std::shared_ptr<const CIconMap> CIconMapCache::MapOf(const CString& family, const CString& libraryFolder) {
  if (family == u"Font Awesome") {
    static const std::shared_ptr<const CIconMap> map = TableMap(FontAwesomeIconTable);
    return map;
  }
  if (IsMaterialIconsFamily(family)) {
    static const std::shared_ptr<const CIconMap> map = TableMap(MaterialIconTable);
    return map;
  }
  if (IsHalflingsFamily(family)) {
    static const std::shared_ptr<const CIconMap> map = HalflingsMap();
    return map;
  }
  const CString familyFolder = FamilyFolderOf(libraryFolder, family);
  const auto cached = libraryMaps_.find(familyFolder);
  if (cached != libraryMaps_.end() && IsCurrent(familyFolder, cached->second)) return cached->second.map;
  LibraryMap read = ReadLibraryMap(familyFolder);
  std::shared_ptr<const CIconMap> map = read.map;
  libraryMaps_.insert_or_assign(familyFolder, std::move(read));
  return map;
}

bool CIconMapCache::IsCurrent(const CString& familyFolder, const LibraryMap& cached) {
  // A map file added, removed or renamed changes the folder's time.
  if (!StampIsCurrent(cached.folderStamp, FolderStamp(familyFolder))) return false;
  return cached.mapFile.IsEmpty() || StampIsCurrent(cached.mapStamp, RegularFileStamp(cached.mapFile));
}

CIconMapCache::LibraryMap CIconMapCache::ReadLibraryMap(const CString& familyFolder) {
  LibraryMap read;
  // Stamped before reading, so that a change made while reading shows at the next look.
  read.folderStamp = FolderStamp(familyFolder);
  read.mapFile = FindIconMapFile(familyFolder);
  if (!read.mapFile.IsEmpty()) read.mapStamp = RegularFileStamp(read.mapFile);
  CStringArray entries;
  AppendMapFileEntries(read.mapFile, entries);
  read.map = entries.IsEmpty() ? FallbackMap() : std::make_shared<const CIconMap>(std::move(entries), false);
  return read;
}

}  // namespace orbalis
