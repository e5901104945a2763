#pragma once
// WOFF 2.0, the compressed web font format that every current browser reads: the font's tables
// unchanged (the null transform, also for glyf and loca) in one Brotli stream behind the WOFF2
// header and table directory. The glyph transform would save a further tenth or so of a small
// font; it is left out for the sake of a short, plainly correct encoder.

#include <string>
#include <string_view>

// The WOFF2 file of a TrueType or OpenType font (not a collection); throws CHostError naming
// `what` when the bytes are not such a font.
std::string EncodeWoff2(std::string_view sfnt, const std::string& what);
