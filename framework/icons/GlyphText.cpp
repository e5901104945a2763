/*
 * Converts between code points and UTF-16 text, splitting and joining surrogate pairs by the same
 * arithmetic in both directions.
 */
#include "framework/icons/GlyphText.h"

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char16_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; }
bool IsLowSurrogate(char16_t ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

}  // namespace

CString GlyphTextOfCode(char32_t code) {
  if (code <= 0xFFFF || code > kLastCodePoint) return CString(static_cast<char16_t>(code & 0xFFFF), 1);
  const char32_t offset = code - 0x10000;
  CString text;
  // For 0x1F600 the offset is 0xF600, which gives the units 0xD83D and 0xDE00.
  text.AppendChar(static_cast<char16_t>(0xD800 + (offset >> 10)));
  text.AppendChar(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
  return text;
}

char32_t CodeOfGlyphText(const CString& glyph) {
  if (glyph.IsEmpty()) return 0;
  const char16_t first = glyph.GetAt(0);
  if (glyph.GetLength() >= 2 && IsHighSurrogate(first) && IsLowSurrogate(glyph.GetAt(1))) {
    return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (glyph.GetAt(1) - 0xDC00);
  }
  // A surrogate without its partner also ends here and is returned as it stands.
  return first;
}
