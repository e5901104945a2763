/*
 * Finds a library family's font file and the name to select its font by. GetFamilyName tries the
 * known table, then the name inside the first ".ttf" file, then falls back to the family itself.
 */
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/IconFamilyTable.h"
#include "orbalis/icons/IconFontFolders.h"
#include "platform/freetype/FontFamilyName.h"

namespace orbalis {

CString CZelvoraExtension::GetIconFontFileName(const CString& family) const {
  return FirstFileAmong(ListFolderEntries(FamilyFolderOf(fontLibraryFolder, family), u".ttf"));
}

CString CZelvoraExtension::GetFamilyName(const CString& family) const {
  // Asked first, so a known family needs no file access.
  if (const IconFamilyRow* row = FindIconFamily(family)) return CString(row->fontFamilyName);
  const CString fontFile = GetIconFontFileName(family);
  if (!fontFile.IsEmpty()) {
    const CString ownName = ReadFontFamilyName(fontFile);
    if (!ownName.IsEmpty()) return ownName;
  }
  return family;
}

CString CZelvoraExtension::GetFontAwesomeFileName() const { return fontAwesomeFolder + u"fontawesome-webfont.ttf"; }

}  // namespace orbalis
