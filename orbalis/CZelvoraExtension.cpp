#include "orbalis/CZelvoraExtension.h"

namespace orbalis {

CZelvoraExtension::CZelvoraExtension() { SetDefaults(); }
CZelvoraExtension::~CZelvoraExtension() = default;

int CZelvoraExtension::GetVersion() { return 0; }
void CZelvoraExtension::Properties(HWND) {}
void CZelvoraExtension::Serialize(CArchive&) {}
BOOL CZelvoraExtension::UseDIV() { return FALSE; }
void CZelvoraExtension::SetDefaults() {}

}  // namespace orbalis
namespace orbalis {
void CZelvoraExtension::SetFontLibraryFolder(LPCWSTR, LPCWSTR) {}
}  // namespace orbalis
