#pragma once
// The path data of one glyph of an SVG font, read from the font's XML document.

#include <functional>

#include "framework/CXmlDocument.h"
#include "platform/CString.h"

using SvgGlyphMatch = std::function<bool(const CXmlElement& glyph)>;

// Walks the first "font" of the document's first "defs": advance takes the font's default
// advance width, unitsPerEm the em size of each "font-face" met before the glyph; the first
// "glyph" that matches gives its "d" text. "" when there is no such font or glyph; the metrics
// are then written only as far as the walk came.
CString FindSvgFontGlyph(CXmlDocument& document, const SvgGlyphMatch& matches, int& unitsPerEm, int& advance);
