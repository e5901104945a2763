#include "orbalis/CZelvoraExtension.h"

namespace orbalis {

CString CZelvoraExtension::GetCSS() { return {}; }
CString CZelvoraExtension::GetEasing() const { return {}; }
CString CZelvoraExtension::GetIconCSS(const CStringArray&, int, int) { return {}; }

}  // namespace orbalis
