/*
 * Hands out icon maps by family, making each when first asked for. The built-in families' maps
 * live in function-local statics; other families go through libraryMaps_, where IsCurrent compares
 * the kept stamps with fresh ones and ReadLibraryMap reads anew when they differ or are too young
 * to rely on. ReadLibrary fills the same table ahead of time by calling MapOf for each subfolder.
 * Callers share ownership of a map, so one they hold outlives its replacement.
 */
#include "orbalis/icons/CIconMapCache.h"

#include "framework/icons/FontAwesomeIconTable.h"
#include "orbalis/icons/FallbackCharacters.h"
#include "orbalis/icons/HalflingsCodeList.h"
#include "orbalis/icons/IconFamilies.h"
#include "orbalis/icons/IconFontFolders.h"
#include "orbalis/icons/IconMapFile.h"
#include "orbalis/icons/MaterialIconTable.h"
#include "platform/ProcessNumber.h"

namespace orbalis {

namespace {

// A map of one entry for each value, whose name and code nameAndCode writes.
template <typename Values, typename NameAndCode>
std::shared_ptr<const CIconMap> MakeMap(const Values& values, NameAndCode nameAndCode, bool fallback) {
  CIconMapEntries entries;
  // Reused for each value, so nameAndCode must set both, or the text of the value before stays.
  CString name;
  CString code;
  for (const auto& value : values) {
    nameAndCode(name, code, value);
    entries.Add(name.View(), code.View());
  }
  return std::make_shared<const CIconMap>(std::move(entries), fallback);
}

template <typename Table>
std::shared_ptr<const CIconMap> TableMap(const Table& table) {
  return MakeMap(
      table,
      [](CString& name, CString& code, const auto& row) {
        name = row.name;
        // At least four digits, so that GlyphCodeOfField reads hexadecimal: code 9 gives "0009",
        // while "9" alone would be taken as the character itself.
        code.Format(u"%04x", static_cast<unsigned>(row.code));
      },
      false);
}

std::shared_ptr<const CIconMap> HalflingsMap() {
  return MakeMap(
      HalflingsCodeList,
      [](CString& name, CString& code, char32_t value) {
        code.Format(u"%04x", static_cast<unsigned>(value));
        name = code;
      },
      false);
}

const std::shared_ptr<const CIconMap>& FallbackMap() {
  static const std::shared_ptr<const CIconMap> map = MakeMap(
      FallbackCharacters,
      [](CString& name, CString& code, char16_t character) {
        // The character itself, not its number: "a|a" has a one-character code, which
        // GlyphCodeOfField takes as the glyph.
        code = CString(character, 1);
        name = code;
      },
      true);
  return map;
}

// Two absent stamps count as equal and current. A matching stamp that is not settled is still
// refused in the process that read the map, but accepted in one forked from it.
bool StampIsCurrent(const std::optional<FileStamp>& cached, const std::optional<FileStamp>& now, bool readHere) {
  return cached == now && (!now || IsSettled(*now) || !readHere);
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
  if (cached != libraryMaps_.end()) {
    if (IsCurrent(familyFolder, cached->second)) return cached->second.map;
    // Let go of the map read before, unless a caller still holds it, before reading it again.
    libraryMaps_.erase(cached);
  }
  LibraryMap read = ReadLibraryMap(familyFolder);
  // Taken before the move below empties read.
  std::shared_ptr<const CIconMap> map = read.map;
  libraryMaps_.insert_or_assign(familyFolder, std::move(read));
  return map;
}

void CIconMapCache::ReadLibrary(const CString& libraryFolder) {
  if (libraryFolder.IsEmpty() || !librariesRead_.insert(libraryFolder).second) return;
  for (const FolderEntry& entry : ListFolderEntries(libraryFolder, u"")) {
    // The path less the library folder is the family name: with "/fonts/" given, "/fonts/Set1"
    // leaves "Set1".
    if (entry.isFolder) MapOf(entry.path.Mid(libraryFolder.GetLength()), libraryFolder);
  }
}

bool CIconMapCache::IsCurrent(const CString& familyFolder, const LibraryMap& cached) {
  const bool readHere = cached.reader == CurrentProcessNumber();
  // A map file added, removed or renamed changes the folder's time.
  if (!StampIsCurrent(cached.folderStamp, FolderStamp(familyFolder), readHere)) return false;
  // An edit in place can leave the folder's time as it was, so the map file's own stamp is checked
  // too.
  return cached.mapFile.IsEmpty() || StampIsCurrent(cached.mapStamp, RegularFileStamp(cached.mapFile), readHere);
}

CIconMapCache::LibraryMap CIconMapCache::ReadLibraryMap(const CString& familyFolder) {
  LibraryMap read;
  read.reader = CurrentProcessNumber();
  // Stamped before reading, so that a change made while reading shows at the next look.
  read.folderStamp = FolderStamp(familyFolder);
  read.mapFile = FindIconMapFile(familyFolder);
  if (!read.mapFile.IsEmpty()) read.mapStamp = RegularFileStamp(read.mapFile);
  CIconMapEntries entries = ReadMapFileEntries(read.mapFile);
  // A file that gives no entries also ends in the shared fallback map, yet its stamp is kept, so
  // that a later edit gets it read again.
  read.map = entries.IsEmpty() ? FallbackMap() : std::make_shared<const CIconMap>(std::move(entries), false);
  return read;
}

}  // namespace orbalis
