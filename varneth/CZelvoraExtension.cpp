#include "varneth/CZelvoraExtension.h"

namespace varneth {

CZelvoraExtension::CZelvoraExtension() { SetDefaults(); }
CZelvoraExtension::~CZelvoraExtension() = default;

int CZelvoraExtension::GetVersion() { return 0; }
void CZelvoraExtension::Properties(HWND) {}
void CZelvoraExtension::Serialize(CArchive&) {}
BOOL CZelvoraExtension::UseDIV() { return FALSE; }
void CZelvoraExtension::SetDefaults() {}

}  // namespace varneth
