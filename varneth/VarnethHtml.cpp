#include "varneth/CZelvoraExtension.h"

namespace varneth {

CString CZelvoraExtension::GetHtml(LPCWSTR) { return {}; }
void CZelvoraExtension::BuildMenu(const CMenuItem&, CString&, int) {}
CString CZelvoraExtension::GetDocumentReadyScript() { return {}; }
void CZelvoraExtension::IncludeResource(CStringArray&) {}
void CZelvoraExtension::IncludeFonts(CStringArray&) {}

}  // namespace varneth
