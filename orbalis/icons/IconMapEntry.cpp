#include "orbalis/icons/IconMapEntry.h"

#include <cstdint>

#include "framework/icons/GlyphText.h"
#include "platform/HexDigitValue.h"

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

// Leading hexadecimal digits after an optional "0x"; 0 when there are none. Digits beyond
// the last code point only matter for their low 16 bits, so the value never overflows.
char32_t ReadHexCode(std::u16string_view text) {
  if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) text.remove_prefix(2);
  std::uint64_t value = 0;
  bool beyondLastCodePoint = false;
  for (const char16_t ch : text) {
    const int digit = HexDigitValue(ch);
    if (digit < 0) break;
    value = ((value << 4) | static_cast<unsigned>(digit)) & 0xFFFFFFFFull;
    if (value > kLastCodePoint) beyondLastCodePoint = true;
  }
  if (beyondLastCodePoint) return static_cast<char32_t>(value & 0xFFFF);
  return static_cast<char32_t>(value);
}

}  // namespace

CString ExtractField(const CString& text, int n, char16_t separator) {
  const std::u16string_view view = text.View();
  std::size_t start = 0;
  for (int field = 0; field < n; ++field) {
    const std::size_t next = view.find(separator, start);
    if (next == std::u16string_view::npos) return {};
    start = next + 1;
  }
  const std::size_t end = view.find(separator, start);
  return CString(view.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
}

char32_t GlyphCodeOfField(const CString& field) {
  if (field.GetLength() == 1) return field.GetAt(0);
  // A single character outside the basic plane is written as a surrogate pair.
  if (field.GetLength() == 2) {
    const char32_t code = CodeOfGlyphText(field);
    if (code > 0xFFFF) return code;
  }
  return ReadHexCode(field.View());
}
