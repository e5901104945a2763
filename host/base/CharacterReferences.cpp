#include "host/base/CharacterReferences.h"

#include <array>

#include "platform/HexDigitValue.h"
#include "platform/TextScan.h"
#include "platform/Utf16.h"

namespace {

// Far longer than any reference XML defines, leading zeros and all; an "&" without a ";" that
// near stays as written, and a text of many such is read in one pass.
constexpr std::size_t kLongestReference = 32;

int DigitValue(char16_t unit, int base) {
  const int value = HexDigitValue(unit);
  return value < base ? value : -1;
}

struct NamedReference {
  std::u16string_view name;  // between "&" and ";"
  char16_t character;
};

constexpr std::array<NamedReference, 5> kXmlNamedReferences = {{
    {u"amp", u'&'},
    {u"lt", u'<'},
    {u"gt", u'>'},
    {u"quot", u'"'},
    {u"apos", u'\''},
}};

// The character of the XML reference whose text between "&" and ";" is body; nothing for one
// XML does not define, or a number that names no character.
std::optional<char32_t> XmlReferenceCharacter(std::u16string_view body) {
  if (!body.empty() && body[0] == u'#') {
    const std::optional<char32_t> code = NumericReferenceCode(body.substr(1));
    const bool character = code && *code != 0 && !(*code >= 0xD800 && *code <= 0xDFFF);
    return character ? code : std::nullopt;
  }
  for (const NamedReference& reference : kXmlNamedReferences) {
    if (body == reference.name) return reference.character;
  }
  return std::nullopt;
}

void AppendCodePoint(CString& text, char32_t code) {
  if (code < kFirstSupplementaryCodePoint) {
    text.AppendChar(static_cast<char16_t>(code));
  } else {
    text.AppendChar(HighSurrogateOf(code));
    text.AppendChar(LowSurrogateOf(code));
  }
}

}  // namespace

std::optional<char32_t> NumericReferenceCode(std::u16string_view number) {
  const bool hexadecimal = !number.empty() && (number[0] == u'x' || number[0] == u'X');
  const std::u16string_view digits = number.substr(hexadecimal ? 1 : 0);
  if (digits.empty()) return std::nullopt;
  const int base = hexadecimal ? 16 : 10;
  char32_t value = 0;
  for (const char16_t unit : digits) {
    const int digit = DigitValue(unit, base);
    if (digit < 0) return std::nullopt;
    value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    if (value > kLastCodePoint) return std::nullopt;
  }
  return value;
}

CString DecodeXmlReferences(const CString& text) {
  const std::u16string_view in = text.View();
  CString decoded;
  decoded.Reserve(text.GetLength());
  std::size_t from = 0;
  for (std::size_t at = FindCodeUnit(in, u'&'); at != std::u16string_view::npos; at = FindCodeUnit(in, u'&', at + 1)) {
    const std::size_t length = in.substr(at + 1, kLongestReference + 1).find(u';');
    if (length == std::u16string_view::npos) continue;
    const std::size_t semicolon = at + 1 + length;
    const std::optional<char32_t> character = XmlReferenceCharacter(in.substr(at + 1, length));
    if (!character) continue;
    decoded.Append(in.substr(from, at - from));
    AppendCodePoint(decoded, *character);
    from = semicolon + 1;
    at = semicolon;
  }
  decoded.Append(in.substr(from));
  return decoded;
}
