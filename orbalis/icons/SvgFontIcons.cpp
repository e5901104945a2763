/*
 * Finds an icon's path data in one of two SVG fonts, each searched by its own key: a character
 * reference for Font Awesome, a glyph name for Material Icons. Both methods check the name in a
 * table first, so an unknown icon loads no file and leaves both ints untouched.
 */
#include "framework/CXmlDocument.h"
#include "framework/icons/FontAwesomeIconTable.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/IconFontFolders.h"
#include "orbalis/icons/MaterialIconTable.h"
#include "orbalis/icons/SvgFontGlyph.h"

namespace orbalis {

CString CZelvoraExtension::GetFontAwesomeSVG(const CString& identifier, int& unitsPerEm, int& advance) const {
  const std::optional<char32_t> code = FindFontAwesomeCode(identifier);
  if (!code) return {};
  CXmlDocument document;
  document.Load(fontAwesomeFolder + u"fontawesome-webfont.svg");
  CString reference;
  // Code 0xF015 gives "&#xf015;". The comparison is exact, so it needs the attribute's text
  // undecoded and in lower-case hex.
  reference.Format(u"&#x%04x;", static_cast<unsigned>(*code));
  return FindSvgFontGlyph(
      document, [&reference](const CXmlElement& glyph) { return glyph.GetAttribute(u"unicode") == reference; },
      unitsPerEm, advance);
}

CString CZelvoraExtension::GetMaterialIconSVG(const CString& identifier, int& unitsPerEm, int& advance) const {
  if (!FindMaterialIconCode(identifier)) return {};
  CXmlDocument document;
  document.Load(FamilyFolderOf(fontLibraryFolder, u"Material Icons") + u"MaterialIcons-Regular.svg");
  return FindSvgFontGlyph(
      document,
      [&identifier](const CXmlElement& glyph) {
        CString glyphName = glyph.GetAttribute(u"glyph-name");
        // A glyph named "arrow_back" becomes "arrow back", the spelling the table uses.
        glyphName.Replace(u'_', u' ');
        return glyphName.CompareNoCase(identifier) == 0;
      },
      unitsPerEm, advance);
}

}  // namespace orbalis
