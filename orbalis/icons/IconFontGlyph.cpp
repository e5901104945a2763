/*
 * Turns a family and an icon identifier into glyph text by way of the family's map, keeping each
 * result in glyphCache.
 */
#include "framework/icons/GlyphText.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/CIconMapCache.h"
#include "orbalis/icons/IconMapEntry.h"

namespace orbalis {

CString CZelvoraExtension::GetIconFontGlyph(const CString& family, const CString& identifier) {
  const CString key = family + u"|" + identifier;
  CString glyph;
  if (glyphCache.Lookup(key, glyph)) return glyph;
  const std::shared_ptr<const CIconMap> map = CIconMapCache::OfModule().MapOf(family, fontLibraryFolder);
  const std::optional<CString> field = map->FirstCodeFieldNoCase(identifier.View());
  // Not cached, so that a later call looks again and can find an icon added to the map since.
  if (!field) return {};
  glyph = GlyphTextOfCode(GlyphCodeOfField(*field));
  glyphCache.SetAt(key, glyph);
  return glyph;
}

}  // namespace orbalis
