#pragma once
// WOFF 2.0, the compressed web font format that every current browser reads, made by Debian's
// WOFF2 library: the glyph outlines in its compact transform and every table in one Brotli
// stream at its best quality.

#include <string>
#include <string_view>

// The WOFF2 file of a TrueType or OpenType font (not a collection); throws CHostError naming
// `what` when the bytes are not such a font.
std::string EncodeWoff2(std::string_view sfnt, const std::string& what);
