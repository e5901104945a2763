#pragma once
// The icons the menu item dialog offers for the chosen icon font, after its "(none)" entry.

#include <vector>

#include "platform/CString.h"

// Font Awesome (with or without the space) and Material Icons: the built-in table's names in
// table order. Any other family: the name of every entry of its icon map, in map order.
std::vector<CString> GetIconListNames(const CString& family, const CString& libraryFolder);
