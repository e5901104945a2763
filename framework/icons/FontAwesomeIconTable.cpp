/*
 * Finds icons by name through one sorted index over the table, which the glyph lookup reaches by
 * way of the code lookup.
 */
#include "framework/icons/FontAwesomeIconTable.h"

#include "framework/icons/GlyphText.h"
#include "framework/icons/IconNameIndex.h"

namespace {

const IconNameIndex<IconTableRow>& FontAwesomeIndex() {
  // Built by the first lookup and kept; it refers to the table's rows, not to copies.
  static const IconNameIndex<IconTableRow> index{std::span<const IconTableRow>(FontAwesomeIconTable)};
  return index;
}

}  // namespace

std::optional<char32_t> FindFontAwesomeCode(const CString& identifier) {
  const IconTableRow* row = FontAwesomeIndex().Find(identifier.View());
  if (row == nullptr) return std::nullopt;
  return row->code;
}

CString LookupFontAwesomeGlyph(const CString& identifier) {
  const std::optional<char32_t> code = FindFontAwesomeCode(identifier);
  return code ? GlyphTextOfCode(*code) : CString();
}
