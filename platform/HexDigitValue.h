#pragma once
// The value of one hexadecimal digit, in any letter case, for readers of escapes and codes in
// any width of character.

// 0 to 15, or -1 when ch is no hexadecimal digit.
constexpr int HexDigitValue(char32_t ch) {
  if (ch >= U'0' && ch <= U'9') return static_cast<int>(ch - U'0');
  if (ch >= U'a' && ch <= U'f') return static_cast<int>(ch - U'a') + 10;
  if (ch >= U'A' && ch <= U'F') return static_cast<int>(ch - U'A') + 10;
  return -1;
}
