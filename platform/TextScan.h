#pragma once
// Scans over text a block of code units at a time, in loops the compiler turns into vector
// instructions: pages and style sheets are long and almost all plain ASCII.

#include <cstddef>
#include <string_view>

// The number of code units at the start of the text that are below U+0080.
std::size_t AsciiPrefixLength(std::u16string_view text);
std::size_t AsciiPrefixLength(std::string_view text);
// Writes each unit of plain ASCII text as one byte (to[0..text.size())), and back.
void NarrowAscii(char* to, std::u16string_view text);
void WidenAscii(char16_t* to, std::string_view text);
// The position of the first unit equal to unit at or after from; npos when there is none.
std::size_t FindCodeUnit(std::u16string_view text, char16_t unit, std::size_t from = 0);
