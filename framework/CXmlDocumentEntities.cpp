// Escaping of text for XML and decoding of character references.

#include <cstdint>
#include <string_view>

#include "framework/CXmlDocument.h"
#include "platform/Utf16.h"

namespace {

// Digits come out lowest first, so they are buffered and appended in reverse: 233 is stored as 3,
// 3, 2 and written as "233". Ten places are enough for the largest 32-bit value, 4294967295, and
// the do loop writes "0" for zero.
void AppendDecimal(std::u16string& out, unsigned value) {
  char16_t digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) out.push_back(digits[--count]);
}

// Only the text is lowered, so the prefix must already be in lower case.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (ToLowerChar(text[i]) != prefix[i]) return false;
  }
  return true;
}

bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

struct NamedReference {
  std::u16string_view name;  // after "&", lower case, with its ";"
  char16_t character;
};

// Since each name includes its ";", "&amp" without one matches nothing and stays as written.
constexpr NamedReference kNamedReferences[] = {
    {u"amp;", u'&'}, {u"lt;", u'<'}, {u"gt;", u'>'}, {u"quot;", u'"'}, {u"apos;", u'\''}, {u"nbsp;", u' '},
};

// Decodes the numeric reference that starts after "&#"; answers the characters consumed after the "&#".
std::size_t DecodeNumericReference(std::u16string_view rest, std::u16string& out) {
  std::size_t digits = 0;
  std::uint32_t code = 0;
  while (digits < rest.size() && IsDigit(rest[digits])) {
    // Numbers beyond 32 bits saturate, as reading an unsigned long does.
    const std::uint64_t next = std::uint64_t{code} * 10 + static_cast<unsigned>(rest[digits] - u'0');
    code = next > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(next);
    ++digits;
  }
  if (digits > 0 && code >= kFirstSupplementaryCodePoint && code <= kLastCodePoint) {
    // A character beyond the basic plane is one reference: it reads back as its surrogate pair.
    out.push_back(HighSurrogateOf(code));
    out.push_back(LowSurrogateOf(code));
  } else if (digits > 0) {
    out.push_back(static_cast<char16_t>(code & 0xFFFFu));
  }
  const std::size_t semicolon = rest.find(u';');
  return semicolon == std::u16string_view::npos ? rest.size() : semicolon + 1;
}

}  // namespace

CString CXmlDocument::EncodeEntities(const CString& plain, int flags) {
  const bool quotes = (flags & kEncodeQuotes) != 0;
  std::u16string out;
  out.reserve(static_cast<std::size_t>(plain.GetLength()) + plain.GetLength() / 8 + 16);
  const std::u16string_view text = plain.View();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i];
    switch (ch) {
      case u'&': out.append(u"&amp;"); continue;
      case u'<': out.append(u"&lt;"); continue;
      case u'>': out.append(u"&gt;"); continue;
      case u'\'': out.append(quotes ? u"&apos;" : u"'"); continue;
      case u'"': out.append(quotes ? u"&quot;" : u"\""); continue;
      default: break;
    }
    if (ch < 0x80) {
      out.push_back(ch);
      continue;
    }
    // A surrogate pair is one character and one reference (two would name no character); a
    // lone surrogate, which no valid text holds, is written unit by unit as it stands.
    char32_t code = ch;
    if (IsHighSurrogate(ch) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      code = CodePointOfPair(ch, text[i + 1]);
      ++i;
    }
    out.append(u"&#");
    AppendDecimal(out, code);
    out.push_back(u';');
  }
  return CString(std::move(out));
}

// Works in a single pass and never rescans what it has decoded, so "&amp;lt;" gives "&lt;" and not
// "<".
CString CXmlDocument::DecodeEntities(const CString& encoded) {
  const std::u16string_view in = encoded.View();
  std::u16string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const std::size_t ampersand = in.find(u'&', i);
    if (ampersand == std::u16string_view::npos) {
      out.append(in.substr(i));
      break;
    }
    out.append(in.substr(i, ampersand - i));
    const std::u16string_view rest = in.substr(ampersand + 1);
    i = ampersand + 1;
    if (!rest.empty() && rest[0] == u'#') {
      // The index is already past the "&", and the 1 stands for the "#". In "&#65;B" the call
      // answers 3 for "65;", so the index goes from 1 to 5, the "B".
      i += 1 + DecodeNumericReference(rest.substr(1), out);
      continue;
    }
    bool named = false;
    for (const NamedReference& reference : kNamedReferences) {
      if (StartsWithNoCase(rest, reference.name)) {
        out.push_back(reference.character);
        i += reference.name.size();
        named = true;
        break;
      }
    }
    // An unknown name loses nothing: the "&" is put back and the next round copies the text after
    // it, so "&foo;" comes out unchanged.
    if (!named) out.push_back(u'&');
  }
  return CString(std::move(out));
}
