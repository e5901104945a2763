#pragma once
// Code points and the UTF-16 units they are stored in: one unit up to U+FFFF, a surrogate pair
// beyond it.

constexpr char32_t kFirstSupplementaryCodePoint = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code point of a surrogate pair.
constexpr char32_t CodePointOfPair(char16_t high, char16_t low) {
  return kFirstSupplementaryCodePoint + ((static_cast<char32_t>(high) - 0xD800) << 10) +
         (static_cast<char32_t>(low) - 0xDC00);
}

// The pair of a code point beyond U+FFFF.
constexpr char16_t HighSurrogateOf(char32_t code) {
  return static_cast<char16_t>(0xD800 + ((code - kFirstSupplementaryCodePoint) >> 10));
}
constexpr char16_t LowSurrogateOf(char32_t code) {
  return static_cast<char16_t>(0xDC00 + ((code - kFirstSupplementaryCodePoint) & 0x3FF));
}
