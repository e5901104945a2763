#include "host/site/HtmlAttributes.h"

#include <array>
#include <cstdint>

#include "platform/CString.h"

namespace {

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f'; }
bool IsAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
char LowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

std::string Lowered(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower) ch = LowerAscii(ch);
  return lower;
}

// Whether text at `at` starts with `word` (lower case), ignoring case.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (LowerAscii(text[at + i]) != word[i]) return false;
  }
  return true;
}

// Elements whose text is no markup: a "<" inside them starts no tag.
bool HoldsRawText(std::string_view element) {
  return element == "script" || element == "style" || element == "textarea" || element == "title";
}

// What a browser takes for a reference to no character: the replacement character.
void AppendReferencedCharacter(std::string& text, std::uint32_t code) {
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  AppendUtf8(text, static_cast<char32_t>(code));
}

// A numeric reference after "&#": its code and its length up to and with ";"; none when the
// text is no such reference.
bool ReadNumericReference(std::string_view text, std::uint32_t& code, std::size_t& length) {
  std::size_t at = 0;
  const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
  if (hex) ++at;
  const std::size_t digits = at;
  code = 0;
  for (; at < text.size() && text[at] != ';'; ++at) {
    const char ch = text[at];
    int digit = -1;
    if (ch >= '0' && ch <= '9') digit = ch - '0';
    if (hex && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
    if (hex && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
    if (digit < 0) return false;
    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    if (code > 0x10FFFF) code = 0x110000;  // stays out of range however long it goes on
  }
  if (at == digits || at == text.size()) return false;
  length = at + 1;
  return true;
}

struct NamedReference {
  std::string_view name;  // with its ";"
  char character;
};

constexpr std::array<NamedReference, 5> kNamedReferences = {{
    {"amp;", '&'},
    {"lt;", '<'},
    {"gt;", '>'},
    {"quot;", '"'},
    {"apos;", '\''},
}};

class CTagReader {
 public:
  CTagReader(std::string_view html, const std::function<void(const HtmlAttribute&)>& visit)
      : html_(html), visit_(visit) {}

  void Read() {
    while (at_ < html_.size()) {
      const std::size_t open = html_.find('<', at_);
      if (open == std::string_view::npos) return;
      at_ = open + 1;
      if (html_.substr(open).starts_with("<!--")) {
        SkipPast("-->", open + 4);
      } else if (at_ < html_.size() && (html_[at_] == '!' || html_[at_] == '?' || html_[at_] == '/')) {
        SkipPast(">", at_);
      } else if (at_ < html_.size() && IsAsciiLetter(html_[at_])) {
        ReadStartTag();
      }
    }
  }

 private:
  void SkipPast(std::string_view end, std::size_t from) {
    const std::size_t found = html_.find(end, from);
    at_ = found == std::string_view::npos ? html_.size() : found + end.size();
  }

  void ReadStartTag() {
    const std::size_t nameStart = at_;
    while (at_ < html_.size() && !IsSpace(html_[at_]) && html_[at_] != '/' && html_[at_] != '>') ++at_;
    HtmlAttribute attribute;
    attribute.element = Lowered(html_.substr(nameStart, at_ - nameStart));
    while (ReadAttribute(attribute)) visit_(attribute);
    if (HoldsRawText(attribute.element)) SkipRawText(attribute.element);
  }

  // Reads the tag's next attribute into attribute; false at the end of the tag.
  bool ReadAttribute(HtmlAttribute& attribute) {
    while (at_ < html_.size() && (IsSpace(html_[at_]) || html_[at_] == '/')) ++at_;
    if (at_ >= html_.size()) return false;
    if (html_[at_] == '>') {
      ++at_;
      return false;
    }
    const std::size_t nameStart = at_++;
    while (at_ < html_.size() && !IsSpace(html_[at_]) && html_[at_] != '/' && html_[at_] != '>' && html_[at_] != '=') {
      ++at_;
    }
    attribute.name = Lowered(html_.substr(nameStart, at_ - nameStart));
    attribute.value.clear();
    std::size_t look = at_;
    while (look < html_.size() && IsSpace(html_[look])) ++look;
    if (look >= html_.size() || html_[look] != '=') return true;
    at_ = look + 1;
    while (at_ < html_.size() && IsSpace(html_[at_])) ++at_;
    attribute.value = DecodeHtmlReferences(ReadValue());
    return true;
  }

  std::string_view ReadValue() {
    if (at_ >= html_.size()) return {};
    const char quote = html_[at_];
    if (quote == '"' || quote == '\'') {
      const std::size_t start = at_ + 1;
      const std::size_t end = html_.find(quote, start);
      at_ = end == std::string_view::npos ? html_.size() : end + 1;
      return html_.substr(start, std::min(end, html_.size()) - start);
    }
    const std::size_t start = at_;
    while (at_ < html_.size() && !IsSpace(html_[at_]) && html_[at_] != '>') ++at_;
    return html_.substr(start, at_ - start);
  }

  void SkipRawText(std::string_view element) {
    for (std::size_t end = html_.find("</", at_); end != std::string_view::npos; end = html_.find("</", end + 2)) {
      if (StartsWithNoCase(html_, end + 2, element)) {
        at_ = end;
        return;
      }
    }
    at_ = html_.size();
  }

  std::string_view html_;
  const std::function<void(const HtmlAttribute&)>& visit_;
  std::size_t at_ = 0;
};

}  // namespace

void ForEachHtmlAttribute(std::string_view html, const std::function<void(const HtmlAttribute&)>& visit) {
  CTagReader(html, visit).Read();
}

std::string DecodeHtmlReferences(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t amp = text.find('&'); amp != std::string_view::npos; amp = text.find('&', amp + 1)) {
    const std::string_view rest = text.substr(amp + 1);
    std::size_t length = 0;
    std::uint32_t code = 0;
    const NamedReference* named = nullptr;
    for (const NamedReference& reference : kNamedReferences) {
      if (StartsWithNoCase(rest, 0, reference.name)) named = &reference;
    }
    if (named != nullptr) {
      length = named->name.size();
    } else if (!(rest.starts_with('#') && ReadNumericReference(rest.substr(1), code, length))) {
      continue;
    } else {
      ++length;  // the "#"
    }
    decoded.append(text.substr(from, amp - from));
    if (named != nullptr) {
      decoded += named->character;
    } else {
      AppendReferencedCharacter(decoded, code);
    }
    from = amp + 1 + length;
    amp = from - 1;
  }
  decoded.append(text.substr(from));
  return decoded;
}
