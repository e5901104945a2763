#include "orbalis/icons/CIconListGlyphs.h"

#include "framework/icons/FontAwesomeIconTable.h"
#include "framework/icons/GlyphText.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/IconFamilies.h"
#include "orbalis/icons/IconMapEntry.h"
#include "orbalis/icons/MaterialIconTable.h"

namespace orbalis {

namespace {

// A face name holds 31 characters and its terminator.
constexpr int kFaceNameLength = 31;

bool HasBuiltInTable(const CString& family) { return IsFontAwesomeFamily(family) || IsMaterialIconsFamily(family); }

std::u16string LowerCase(const CString& text) {
  CString lower = text;
  return std::u16string(lower.MakeLower().View());
}

}  // namespace

const CIconListGlyphs::FamilyGlyphs& CIconListGlyphs::Family(const CString& family, const CString& libraryFolder) {
  const auto key = std::make_pair(std::u16string(family.View()), std::u16string(libraryFolder.View()));
  const auto known = families_.find(key);
  if (known != families_.end()) return known->second;

  CZelvoraExtension extension;
  extension.iconFontFamily = family;
  extension.fontLibraryFolder = libraryFolder;
  FamilyGlyphs glyphs;
  glyphs.familyName = extension.GetFamilyName(family).Left(kFaceNameLength);
  if (!HasBuiltInTable(family)) {
    CStringArray entries;
    extension.GetIconFontMap(family, entries);
    // The first entry of a name wins, as a walk of the map from its start would find it.
    for (const CString& entry : entries) {
      glyphs.glyphsByName.try_emplace(LowerCase(ExtractField(entry, 0)),
                                      GlyphTextOfCode(GlyphCodeOfField(ExtractField(entry, 1))));
    }
  }
  return families_.emplace(key, std::move(glyphs)).first->second;
}

CString CIconListGlyphs::GetFamilyName(const CString& family, const CString& libraryFolder) {
  return Family(family, libraryFolder).familyName;
}

CString CIconListGlyphs::GetGlyph(const CString& family, const CString& libraryFolder, const CString& identifier) {
  if (IsFontAwesomeFamily(family)) return LookupFontAwesomeGlyph(identifier);
  if (IsMaterialIconsFamily(family)) return LookupMaterialIconGlyph(identifier);
  const FamilyGlyphs& glyphs = Family(family, libraryFolder);
  const auto found = glyphs.glyphsByName.find(LowerCase(identifier));
  return found == glyphs.glyphsByName.end() ? CString() : found->second;
}

}  // namespace orbalis
