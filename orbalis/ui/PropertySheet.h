#pragma once
// What Properties runs: the Orbalis property sheet over a copy of the object's settings, which
// are copied back, all at once, only when the user confirms with OK.

#include "platform/Types.h"

namespace orbalis {

class CZelvoraExtension;

void ShowPropertySheet(CZelvoraExtension& object, HWND parent);

}  // namespace orbalis
