/*
 * Scans the text once from left to right with a single position, at_, which the steps move
 * forward. Read looks for the next "<" and decides by the characters after it whether to skip a
 * stretch or read a start tag. ReadStartTag hands each attribute to the visitor and then jumps
 * over the element's raw text, if it has any. Text that breaks off inside a comment, tag or value
 * ends the scan without an error.
 */
#include "host/site/HtmlAttributes.h"

#include <algorithm>

#include "host/base/CharacterReferences.h"

namespace {

bool IsSpace(char16_t ch) { return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u'\f'; }
bool IsAsciiLetter(char16_t ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); }

std::u16string Lowered(std::u16string_view text) {
  std::u16string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), ToAsciiLowerChar);
  return lower;
}

// Whether the text at `at` starts with `word` (lower case), ignoring case.
bool StartsWithNoCase(std::u16string_view text, std::size_t at, std::u16string_view word) {
  // The subtraction cannot wrap: the caller passes the position just after a "</" it found, which
  // is at most the text's size.
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (ToAsciiLowerChar(text[at + i]) != word[i]) return false;
  }
  return true;
}

// Elements whose text is no markup: a "<" inside them starts no tag.
bool HoldsRawText(std::u16string_view element) {
  return element == u"script" || element == u"style" || element == u"textarea" || element == u"title";
}

class CTagReader {
 public:
  CTagReader(std::u16string_view html, const std::function<void(const HtmlAttribute&)>& visit)
      : html_(html), visit_(visit) {}

  void Read() {
    while (at_ < html_.size()) {
      const std::size_t open = html_.find(u'<', at_);
      if (open == std::u16string_view::npos) return;
      // Stepping past the "<" before looking at what follows keeps the loop moving: in "a < b" no
      // branch applies and the search goes on after it.
      at_ = open + 1;
      if (html_.substr(open).starts_with(u"<!--")) {
        SkipPast(u"-->", open + 4);
      } else if (at_ < html_.size() && (html_[at_] == u'!' || html_[at_] == u'?' || html_[at_] == u'/')) {
        SkipPast(u">", at_);
      } else if (at_ < html_.size() && IsAsciiLetter(html_[at_])) {
        ReadStartTag();
      }
    }
  }

 private:
  bool EndsName(char16_t ch) const { return IsSpace(ch) || ch == u'/' || ch == u'>'; }

  void SkipPast(std::u16string_view end, std::size_t from) {
    const std::size_t found = html_.find(end, from);
    at_ = found == std::u16string_view::npos ? html_.size() : found + end.size();
  }

  void ReadStartTag() {
    const std::size_t nameStart = at_;
    while (at_ < html_.size() && !EndsName(html_[at_])) ++at_;
    // One object serves all attributes of the tag, with name and value overwritten each time, so a
    // visitor must copy what it wants to keep.
    HtmlAttribute attribute;
    attribute.element = Lowered(html_.substr(nameStart, at_ - nameStart));
    while (ReadAttribute(attribute)) visit_(attribute);
    if (HoldsRawText(attribute.element)) SkipRawText(attribute.element);
  }

  // Reads the tag's next attribute into attribute; false at the end of the tag.
  bool ReadAttribute(HtmlAttribute& attribute) {
    while (at_ < html_.size() && (IsSpace(html_[at_]) || html_[at_] == u'/')) ++at_;
    if (at_ >= html_.size()) return false;
    if (html_[at_] == u'>') {
      ++at_;
      return false;
    }
    // The first character belongs to the name whatever it is: "=x" is an attribute named "=x"
    // without a value.
    const std::size_t nameStart = at_++;
    while (at_ < html_.size() && !EndsName(html_[at_]) && html_[at_] != u'=') ++at_;
    attribute.name = Lowered(html_.substr(nameStart, at_ - nameStart));
    // Without this, "b" in "a=1 b" would still carry the value "1".
    attribute.value.Empty();
    std::size_t look = at_;
    while (look < html_.size() && IsSpace(html_[look])) ++look;
    if (look >= html_.size() || html_[look] != u'=') return true;
    at_ = look + 1;
    while (at_ < html_.size() && IsSpace(html_[at_])) ++at_;
    // References are decoded only after the end of the value is found, so a "&quot;" inside a
    // quoted value does not close it.
    attribute.value = DecodeXmlReferences(CString(ReadValue()));
    return true;
  }

  std::u16string_view ReadValue() {
    if (at_ >= html_.size()) return {};
    const char16_t quote = html_[at_];
    if (quote == u'"' || quote == u'\'') {
      const std::size_t start = at_ + 1;
      // An unclosed quote makes find answer npos; the value then runs to the end of the text, and
      // the next line keeps at_ from passing it.
      const std::size_t end = std::min(html_.find(quote, start), html_.size());
      at_ = std::min(end + 1, html_.size());
      return html_.substr(start, end - start);
    }
    // A "/" does not end an unquoted value: "href=a/b/>" gives "a/b/".
    const std::size_t start = at_;
    while (at_ < html_.size() && !IsSpace(html_[at_]) && html_[at_] != u'>') ++at_;
    return html_.substr(start, at_ - start);
  }

  void SkipRawText(std::u16string_view element) {
    for (std::size_t end = html_.find(u"</", at_); end != std::u16string_view::npos; end = html_.find(u"</", end + 2)) {
      if (StartsWithNoCase(html_, end + 2, element)) {
        // at_ stays on the "</", so that Read skips the end tag like any other.
        at_ = end;
        return;
      }
    }
    at_ = html_.size();
  }

  std::u16string_view html_;
  // Held by reference, as html_ is a view: the reader must not outlive the call that made it.
  const std::function<void(const HtmlAttribute&)>& visit_;
  std::size_t at_ = 0;
};

}  // namespace

void ForEachHtmlAttribute(std::u16string_view html, const std::function<void(const HtmlAttribute&)>& visit) {
  CTagReader(html, visit).Read();
}
