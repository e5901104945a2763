#pragma once
// The icons Orbalis's menu item dialog offers and draws: the names of the chosen font's map and
// its glyphs, from the plug-in's icon code.

#include "framework/icons/CMenuItemIconSource.h"

namespace orbalis {

CMenuItemIconSource MenuItemIconSource();

}  // namespace orbalis
