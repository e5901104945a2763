/*
 * Answers the icon font questions of CZelvoraExtension with empty text, an untouched list or the
 * argument itself.
 */
#include "orbalis/CZelvoraExtension.h"

// Placeholders until the icon font library lands.
namespace orbalis {

CString CZelvoraExtension::GetIconFontFileName(const CString&) const { return {}; }
CString CZelvoraExtension::GetFamilyName(const CString& family) const { return family; }
// The two parts are joined without a separator, so fontAwesomeFolder has to end in one.
CString CZelvoraExtension::GetFontAwesomeFileName() const { return fontAwesomeFolder + u"fontawesome-webfont.ttf"; }
void CZelvoraExtension::GetIconFontMap(const CString&, CStringArray&) const {}
CString CZelvoraExtension::GetIconFontGlyph(const CString&, const CString&) { return {}; }
// Neither int is written; the caller keeps the values it passed.
CString CZelvoraExtension::GetIconSVGPath(const CString&, int&, int&) const { return {}; }

}  // namespace orbalis
