#include "varneth/CZelvoraExtension.h"

namespace varneth {

CString CZelvoraExtension::GetCSS() { return {}; }
CString CZelvoraExtension::GetEasing() const { return {}; }

}  // namespace varneth
