#pragma once
// Reads published fonts back the way a browser does, to check what zvhost wrote: a WOFF2 file's
// header and table directory as written and each table's bytes out of its Brotli stream, and
// the characters a font maps to glyphs.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct Woff2Entry {
  std::uint8_t flags = 0;
  std::string tag;
  std::uint32_t length = 0;
};

struct Woff2Contents {
  std::uint32_t signature = 0;
  std::uint32_t flavor = 0;
  std::uint32_t length = 0;
  std::uint32_t totalSfntSize = 0;
  std::uint32_t totalCompressedSize = 0;
  std::uint16_t majorVersion = 0;
  std::uint16_t minorVersion = 0;
  std::uint32_t metaAndPrivateFields = 0;  // the five fields after the version, or-ed together
  std::vector<Woff2Entry> directory;
  std::map<std::string, std::string> tables;
};

// Fails the calling test (and answers what it could read) when the file is malformed.
Woff2Contents ReadWoff2(std::string_view woff2);

// The tables of a TrueType or OpenType file by tag.
std::map<std::string, std::string> SfntTables(std::string_view sfnt);

// A TrueType file rebuilt from tables, for encoders that take whole fonts.
std::string SfntOf(const std::map<std::string, std::string>& tables, std::uint32_t flavor = 0x00010000);

// The characters the font maps to glyphs (HarfBuzz's reading of its cmap).
std::set<char32_t> MappedCharacters(std::string_view sfnt);
