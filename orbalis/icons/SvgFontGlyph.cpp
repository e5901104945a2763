/*
 * Descends from the root to the font element, then scans its children in document order until the
 * caller's predicate accepts a glyph.
 */
#include "orbalis/icons/SvgFontGlyph.h"

#include "platform/TextToInt.h"

namespace {

const CXmlElement* FirstChildNamed(const CXmlElement& element, const char16_t* childName) {
  for (const auto& child : element.children) {
    // The pointer is borrowed from the parent's child list, so it must not outlive the document.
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
  // Read before the scan, so the advance is set even when no glyph matches.
  advance = TextToInt(font->GetAttribute(u"horiz-adv-x"));
  for (const auto& child : font->children) {
    if (child->name == u"font-face") {
      unitsPerEm = TextToInt(child->GetAttribute(u"units-per-em"));
    } else if (child->name == u"glyph" && matches(*child)) {
      return child->GetAttribute(u"d");
    }
  }
  return {};
}
