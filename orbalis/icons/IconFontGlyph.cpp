#include "framework/icons/GlyphText.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/IconMapEntry.h"

namespace orbalis {

CString CZelvoraExtension::GetIconFontGlyph(const CString& family, const CString& identifier) {
  const CString key = family + u"|" + identifier;
  CString glyph;
  if (glyphCache.Lookup(key, glyph)) return glyph;
  CStringArray entries;
  GetIconFontMap(family, entries);
  for (const CString& entry : entries) {
    if (ExtractField(entry, 0).CompareNoCase(identifier) != 0) continue;
    glyph = GlyphTextOfCode(GlyphCodeOfField(ExtractField(entry, 1)));
    glyphCache.SetAt(key, glyph);
    return glyph;
  }
  return {};
}

}  // namespace orbalis
