#pragma once
// The glyphs Orbalis's icon list draws. Each family of each library folder is looked up once,
// its map read and its font file asked for its name the first time it is drawn, and kept for
// the life of the list, so that a list of thousands of icons does not read its map per entry.

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "framework/icons/CIconGlyphLookup.h"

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
    // Glyph text by icon name in lower case; empty for the families of the built-in tables.
    std::unordered_map<std::u16string, CString> glyphsByName;
  };

  const FamilyGlyphs& Family(const CString& family, const CString& libraryFolder);

  std::map<std::pair<std::u16string, std::u16string>, FamilyGlyphs> families_;
};

}  // namespace orbalis
