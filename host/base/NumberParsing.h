#pragma once
// Numbers on the command line: the whole text must be the number, nothing before or after.

#include <string>
#include <string_view>

#include "platform/Types.h"

// A signed 32-bit decimal number; throws CUsageError naming `what` otherwise.
int ParseInt(std::string_view text, const std::string& what);
// "LEFT,TOP,RIGHT,BOTTOM", four such numbers.
RECT ParseRect(std::string_view text, const std::string& what);
