#include "orbalis/icons/SvgFontGlyph.h"

#include <climits>

namespace {

// The decimal number at the start of the text, after white space and a sign; 0 when there is
// none, and the nearest int for one too large.
int LeadingDecimal(const CString& text) {
  std::u16string_view view = text.View();
  std::size_t i = 0;
  while (i < view.size() && (view[i] == u' ' || (view[i] >= u'\t' && view[i] <= u'\r'))) ++i;
  bool negative = false;
  if (i < view.size() && (view[i] == u'-' || view[i] == u'+')) negative = view[i++] == u'-';
  long long value = 0;
  for (; i < view.size() && view[i] >= u'0' && view[i] <= u'9'; ++i) {
    value = value * 10 + (view[i] - u'0');
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

const CXmlElement* FirstChildNamed(const CXmlElement& element, const char16_t* childName) {
  for (const auto& child : element.children) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

}  // namespace

CString FindSvgFontGlyph(CXmlDocument& document, const SvgGlyphMatch& matches, int& unitsPerEm, int& advance) {
  const CXmlElement* defs = FirstChildNamed(document.root, u"defs");
  if (defs == nullptr) return {};
  const CXmlElement* font = FirstChildNamed(*defs, u"font");
  if (font == nullptr) return {};
  advance = LeadingDecimal(font->GetAttribute(u"horiz-adv-x"));
  for (const auto& child : font->children) {
    if (child->name == u"font-face") {
      unitsPerEm = LeadingDecimal(child->GetAttribute(u"units-per-em"));
    } else if (child->name == u"glyph" && matches(*child)) {
      return child->GetAttribute(u"d");
    }
  }
  return {};
}
