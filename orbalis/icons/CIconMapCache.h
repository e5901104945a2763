#pragma once
// The icon maps of the families, made once for the module's life: the built-in tables' maps
// once and for all, a library family's map again only when its folder or its map file has
// changed (size or time of last change), so that an edited map is read afresh. A stamp
// younger than the file system's coarsest time step cannot tell a change made within that
// step, so such a map is read again at every look; but a process forked from the one that
// read it (zvhost's publishing processes) keeps that reading while the stamps stay, as every
// process started with it does: the map is read once for all of them.

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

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
  // Reads the map of every family of the library folder, the first time the folder is given:
  // a host that starts processes of its own from this one to publish (zvhost publish) hands
  // them the maps so read, each read once for all of them instead of once by each.
  void ReadLibrary(const CString& libraryFolder);

 private:
  struct LibraryMap {
    // The process that read it: one forked from it since takes its reading as it stands.
    int reader = 0;
    std::optional<FileStamp> folderStamp;
    CString mapFile;
    std::optional<FileStamp> mapStamp;
    std::shared_ptr<const CIconMap> map;
  };

  static bool IsCurrent(const CString& familyFolder, const LibraryMap& cached);
  static LibraryMap ReadLibraryMap(const CString& familyFolder);

  // By family folder.
  std::unordered_map<CString, LibraryMap> libraryMaps_;
  std::unordered_set<CString> librariesRead_;
};

}  // namespace orbalis
