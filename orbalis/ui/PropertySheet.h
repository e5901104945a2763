#pragma once
// What Properties runs: the Orbalis property sheet over a copy of the object's settings, which
// are copied back, all at once, only when the user confirms with OK.

#include "framework/icons/CMenuItemIconSource.h"
#include "platform/Types.h"

namespace orbalis {

class CZelvoraExtension;

// icons: what the item dialog offers and draws, from the plug-in's icon code.
void ShowPropertySheet(CZelvoraExtension& object, CMenuItemIconSource icons, HWND parent);

}  // namespace orbalis
