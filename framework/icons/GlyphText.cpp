/*
 * Turns a code point into UTF-16 glyph text and reads the leading code point back.
 */
#include "framework/icons/GlyphText.h"

#include "platform/Utf16.h"

CString GlyphTextOfCode(char32_t code) {
  // 0xF015 stays one unit; 0x110000 is past the last code point and becomes 0x0000.
  if (code <= 0xFFFF || code > kLastCodePoint) return CString(static_cast<char16_t>(code & 0xFFFF), 1);
  CString text;
  text.AppendChar(HighSurrogateOf(code));
  text.AppendChar(LowSurrogateOf(code));
  return text;
}

char32_t CodeOfGlyphText(const CString& glyph) {
  if (glyph.IsEmpty()) return 0;
  const char16_t first = glyph.GetAt(0);
  if (glyph.GetLength() >= 2 && IsHighSurrogate(first) && IsLowSurrogate(glyph.GetAt(1))) {
    return CodePointOfPair(first, glyph.GetAt(1));
  }
  // An unpaired surrogate comes back as its own value.
  return first;
}
