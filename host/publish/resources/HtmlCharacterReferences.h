#pragma once
// The characters that an HTML text names by reference ("&nbsp;", "&#233;", "&#xE9;").

#include <optional>
#include <string_view>

// The character of a named reference without its "&" and ";" ("nbsp"); nothing for a name
// outside the set of HTML 4.01 and "apos".
std::optional<char32_t> NamedCharacter(std::string_view name);
