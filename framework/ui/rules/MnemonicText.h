#pragma once
// A label as a screen reader says it: without the "&" that marks its mnemonic.

#include <string>
#include <string_view>

// Each single "&" is dropped and "&&" becomes "&".
std::u16string WithoutMnemonics(std::u16string_view text);
