#pragma once
// The icon maps of the families, made once for the module's life: the built-in tables' maps
// once and for all, a library family's map again only when its folder or its map file has
// changed (size or time of last change), so that an edited map is read afresh.

#include <memory>
#include <optional>
#include <unordered_map>

#include "orbalis/icons/CIconMap.h"
#include "platform/CString.h"
#include "platform/FileSystem.h"

namespace orbalis {

class CIconMapCache {
 public:
  static CIconMapCache& OfModule();

  // The map of family, with the library families' folders in libraryFolder: the built-in
  // table of Font Awesome, Material Icons or Glyphicons Halflings, else the family folder's
  // map file; the printable characters when that gives no entry.
  std::shared_ptr<const CIconMap> MapOf(const CString& family, const CString& libraryFolder);

 private:
  struct LibraryMap {
    std::optional<FileStamp> folderStamp;
    CString mapFile;
    std::optional<FileStamp> mapStamp;
    std::shared_ptr<const CIconMap> map;
  };

  static bool IsCurrent(const CString& familyFolder, const LibraryMap& cached);
  static LibraryMap ReadLibraryMap(const CString& familyFolder);

  // By family folder.
  std::unordered_map<CString, LibraryMap> libraryMaps_;
};

}  // namespace orbalis
