#pragma once
// Reads published fonts back the way a browser does, to check what zvhost wrote: the font a
// WOFF2 file decodes to, its tables, and the characters it maps to glyphs.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

// The font a browser makes of a WOFF2 file (Debian's WOFF2 decoder); fails the calling test
// and answers nothing when the file does not decode.
std::string DecodeWoff2(std::string_view woff2);

// The tables of a TrueType or OpenType file by tag.
std::map<std::string, std::string> SfntTables(std::string_view sfnt);

// A TrueType file rebuilt from tables, for encoders that take whole fonts.
std::string SfntOf(const std::map<std::string, std::string>& tables, std::uint32_t flavor = 0x00010000);

// The characters the font maps to glyphs (HarfBuzz's reading of its cmap).
std::set<char32_t> MappedCharacters(std::string_view sfnt);
