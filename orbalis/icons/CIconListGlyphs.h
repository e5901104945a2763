#pragma once
// The glyphs Orbalis's icon list draws. Each family of each library folder is looked up once,
// its map taken from the module's maps and its font file asked for its name the first time it
// is drawn, and kept for the life of the list, so that a list of thousands of icons neither
// reads its map nor opens its font per entry, and shows one map however the file changes
// while the list is open.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/icons/CIconGlyphLookup.h"
#include "orbalis/icons/CIconMap.h"

namespace orbalis {

class CIconListGlyphs : public CIconGlyphLookup {
 public:
  // The family's font name as the plug-in gives it, cut to the 31 characters a face name holds.
  CString GetFamilyName(const CString& family, const CString& libraryFolder) override;
  // Font Awesome and Material Icons from the built-in tables; any other family from its map:
  // the first entry named as the icon, without regard to letter case.
  CString GetGlyph(const CString& family, const CString& libraryFolder, const CString& identifier) override;

 private:
  struct FamilyGlyphs {
    CString familyName;
    // Null for the families of the built-in tables.
    std::shared_ptr<const CIconMap> map;
  };

  const FamilyGlyphs& Family(const CString& family, const CString& libraryFolder);

  std::map<std::pair<std::u16string, std::u16string>, FamilyGlyphs> families_;
};

}  // namespace orbalis
