#pragma once
// The script a published page carries once, whatever menus it holds, for keyboard and
// screen-reader access to them (host/web/menu-access.js, built into zvhost).

#include <string_view>

inline constexpr const char* kMenuAccessScriptFile = "menu-access.js";

std::string_view MenuAccessScript();
