/*
 * Turns an icon's family, library folder and identifier into the text to draw. Families with a
 * built-in table are answered from it at once; the rest go through Family, which fills families_
 * on first use and also supplies the font name.
 */
#include "orbalis/icons/CIconListGlyphs.h"

#include "framework/icons/FontAwesomeIconTable.h"
#include "framework/icons/GlyphText.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/CIconMapCache.h"
#include "orbalis/icons/IconFamilies.h"
#include "orbalis/icons/IconMapEntry.h"
#include "orbalis/icons/MaterialIconTable.h"

namespace orbalis {

namespace {

// A face name holds 31 characters and its terminator.
constexpr int kFaceNameLength = 31;

bool HasBuiltInTable(const CString& family) { return IsFontAwesomeFamily(family) || IsMaterialIconsFamily(family); }

}  // namespace

const CIconListGlyphs::FamilyGlyphs& CIconListGlyphs::Family(const CString& family, const CString& libraryFolder) {
  const auto key = std::make_pair(std::u16string(family.View()), std::u16string(libraryFolder.View()));
  const auto known = families_.find(key);
  if (known != families_.end()) return known->second;

  // A throwaway extension, given just the family and folder, so that the name comes from the
  // plug-in's own GetFamilyName.
  CZelvoraExtension extension;
  extension.iconFontFamily = family;
  extension.fontLibraryFolder = libraryFolder;
  FamilyGlyphs glyphs;
  glyphs.familyName = extension.GetFamilyName(family).Left(kFaceNameLength);
  if (!HasBuiltInTable(family)) glyphs.map = CIconMapCache::OfModule().MapOf(family, libraryFolder);
  // Later insertions into a std::map leave its elements in place, so the reference returned here
  // stays good as families_ grows.
  return families_.emplace(key, std::move(glyphs)).first->second;
}

CString CIconListGlyphs::GetFamilyName(const CString& family, const CString& libraryFolder) {
  return Family(family, libraryFolder).familyName;
}

CString CIconListGlyphs::GetGlyph(const CString& family, const CString& libraryFolder, const CString& identifier) {
  // Both built-in checks must come before the map lookup: Family leaves map null for these
  // families, and the code below dereferences it unchecked.
  if (IsFontAwesomeFamily(family)) return LookupFontAwesomeGlyph(identifier);
  if (IsMaterialIconsFamily(family)) return LookupMaterialIconGlyph(identifier);
  // The first entry of the name, without regard to letter case, as the plug-in's own lookup.
  const std::optional<CString> field = Family(family, libraryFolder).map->FirstCodeFieldNoCase(identifier.View());
  return field ? GlyphTextOfCode(GlyphCodeOfField(*field)) : CString();
}

}  // namespace orbalis
