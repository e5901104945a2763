#include "orbalis/CZelvoraExtension.h"

namespace orbalis {

CString CZelvoraExtension::GetHtml(LPCWSTR) { return {}; }
CString CZelvoraExtension::GetDocumentReadyScript() { return {}; }
void CZelvoraExtension::IncludeResource(CStringArray&) {}
void CZelvoraExtension::IncludeFonts(CStringArray&) {}
CString CZelvoraExtension::GetFontLibrary() { return {}; }

}  // namespace orbalis
