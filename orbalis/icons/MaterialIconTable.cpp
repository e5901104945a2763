/*
 * Turns an icon name into its code point or its one-character text. The look-ups are layered, so
 * the fallback to "home" is decided once and the glyph text follows it.
 */
#include "orbalis/icons/MaterialIconTable.h"

#include "framework/icons/GlyphText.h"
#include "framework/icons/IconNameIndex.h"

namespace {

const IconNameIndex<MaterialIconRow>& MaterialIconIndex() {
  // Built on the first look-up and kept; later calls share it.
  static const IconNameIndex<MaterialIconRow> index{std::span<const MaterialIconRow>(MaterialIconTable)};
  return index;
}

}  // namespace

std::optional<char32_t> FindMaterialIconCode(const CString& identifier) {
  const MaterialIconRow* row = MaterialIconIndex().Find(identifier.View());
  if (row == nullptr) return std::nullopt;
  return row->code;
}

char32_t LookupMaterialIconCode(const CString& identifier) {
  return FindMaterialIconCode(identifier).value_or(kMaterialHomeCode);
}

CString LookupMaterialIconGlyph(const CString& identifier) {
  return GlyphTextOfCode(LookupMaterialIconCode(identifier));
}
