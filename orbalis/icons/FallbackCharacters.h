#pragma once
// The printable ASCII characters offered as icons by a family that has no map.

#include <string_view>

// Letters a-z, A-Z, digits 1-9 and 0, then the punctuation of the keyboard.
inline constexpr std::u16string_view FallbackCharacters =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890`-=[]\\;',./~!@#$%^&*()_+{}|:\"<>?";
static_assert(FallbackCharacters.size() == 94);
