/*
 * Pairs the icon name list function with a factory that makes a new CIconListGlyphs per call.
 */
#include "orbalis/icons/MenuItemIconSource.h"

#include "orbalis/icons/CIconListGlyphs.h"
#include "orbalis/icons/IconListNames.h"

namespace orbalis {

CMenuItemIconSource MenuItemIconSource() {
  return {GetIconListNames, [] { return std::make_unique<CIconListGlyphs>(); }};
}

}  // namespace orbalis
