#pragma once
// The code points of the Glyphicons Halflings font, in the order its icon list shows them.

#include <array>

extern const std::array<char32_t, 260> HalflingsCodeList;
