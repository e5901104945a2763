/*
 * Turns a TrueType or OpenType font into a WOFF2 file. ReadTables checks the font and cuts it into
 * tables sorted by tag; EncodeWoff2 then writes one directory entry for each table and joins their
 * data in the same order, compresses the joined data with Brotli, and puts header, directory and
 * stream together. The header is written last because it holds the sizes of the other two. The
 * tables are views into the caller's bytes, which must stay alive throughout.
 */
#include "host/Woff2Encoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include <brotli/encode.h>

#include "host/HostError.h"

namespace {

constexpr std::uint32_t kSignature = 0x774F4632;  // "wOF2"
constexpr std::size_t kHeaderSize = 48;
constexpr std::size_t kSfntHeaderSize = 12;
constexpr std::size_t kSfntRecordSize = 16;
constexpr std::uint8_t kUnknownTagIndex = 63;
// The top two bits of a directory entry's flags byte hold the transform version, the lower six the
// tag index. For glyf and loca version 3 means unchanged data, as version 0 there means
// transformed.
constexpr std::uint8_t kNullTransformOfGlyphs = 3 << 6;

// The tags the directory names by their index instead of spelling them out.
constexpr std::array<std::string_view, 63> kKnownTags = {
    "cmap", "head", "hhea", "hmtx", "maxp", "name", "OS/2", "post", "cvt ", "fpgm", "glyf", "loca", "prep",
    "CFF ", "VORG", "EBDT", "EBLC", "gasp", "hdmx", "kern", "LTSH", "PCLT", "VDMX", "vhea", "vmtx", "BASE",
    "GDEF", "GPOS", "GSUB", "EBSC", "JSTF", "MATH", "CBDT", "CBLC", "COLR", "CPAL", "SVG ", "sbix", "acnt",
    "avar", "bdat", "bloc", "bsln", "cvar", "fdsc", "feat", "fmtx", "fvar", "gvar", "hsty", "just", "lcar",
    "mort", "morx", "opbd", "prop", "trak", "Zapf", "Silf", "Glat", "Gloc", "Feat", "Sill"};

struct Table {
  std::string_view tag;
  std::string_view data;
};

// Big-endian, like all numbers in a font. The bytes pass through unsigned char because a plain
// char of 0x80 or more could be negative and spread its sign over the upper bits. The caller
// checks that the bytes exist.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

std::uint16_t ReadU16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]));
}

void WriteU32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

void WriteU16(std::string& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value >> 8));
  out.push_back(static_cast<char>(value & 0xFF));
}

// UIntBase128: seven bits a byte, most significant first, the high bit on all but the last.
void WriteBase128(std::string& out, std::uint32_t value) {
  // Counts the seven-bit groups without leading zero groups, which the format forbids; zero still
  // takes one byte. 300 takes two: 300 >> 7 is 2, written 0x82, and the lower bits are 44, written
  // 0x2C.
  int bytes = 1;
  while (bytes < 5 && value >> (7 * bytes) != 0) ++bytes;
  for (int i = bytes - 1; i >= 0; --i) {
    const auto part = static_cast<std::uint8_t>(value >> (7 * i) & 0x7F);
    out.push_back(static_cast<char>(i > 0 ? part | 0x80 : part));
  }
}

// The next multiple of four: 5 becomes 8, and 8 stays 8.
std::size_t Round4(std::size_t size) { return (size + 3) & ~std::size_t{3}; }

std::vector<Table> ReadTables(std::string_view sfnt, const std::string& what) {
  // Only throws; the return type is there so that the checks can be written as return fail().
  const auto fail = [&what]() -> std::vector<Table> {
    throw CHostError(what + " is not a TrueType or OpenType font");
  };
  if (sfnt.size() < kSfntHeaderSize) return fail();
  const std::uint32_t flavor = ReadU32(sfnt, 0);
  if (flavor != 0x00010000 && flavor != 0x4F54544F /* OTTO */ && flavor != 0x74727565 /* true */) return fail();
  const std::size_t count = ReadU16(sfnt, 4);
  // The whole table directory must be present before the loop reads its records.
  if (count == 0 || sfnt.size() < kSfntHeaderSize + count * kSfntRecordSize) return fail();
  std::vector<Table> tables;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t record = kSfntHeaderSize + i * kSfntRecordSize;
    const std::size_t offset = ReadU32(sfnt, record + 8);
    const std::size_t length = ReadU32(sfnt, record + 12);
    // The length is compared with what is left after the offset, so no sum can overflow. In a file
    // of 1000 bytes, offset 900 with length 200 fails, because only 100 bytes remain.
    if (offset > sfnt.size() || length > sfnt.size() - offset) return fail();
    tables.push_back({sfnt.substr(record, 4), sfnt.substr(offset, length)});
  }
  // Sorting brings equal tags together, which the search for repeated ones needs, and sets the
  // order of both the directory and the data.
  std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.tag < b.tag; });
  const bool repeated = std::adjacent_find(tables.begin(), tables.end(), [](const Table& a, const Table& b) {
                          return a.tag == b.tag;
                        }) != tables.end();
  const auto has = [&tables](std::string_view tag) {
    return std::any_of(tables.begin(), tables.end(), [tag](const Table& table) { return table.tag == tag; });
  };
  // The glyph outlines and their index go together.
  if (repeated || has("glyf") != has("loca")) return fail();
  return tables;
}

void WriteDirectoryEntry(std::string& out, const Table& table) {
  // The position in the list is the index to write: "cmap" is 0 and "glyf" is 10, which with its
  // transform bits makes the byte 0xCA. A tag not in the list gets 63 and is spelled out after the
  // flags byte.
  const auto known = std::find(kKnownTags.begin(), kKnownTags.end(), table.tag);
  std::uint8_t flags = known == kKnownTags.end() ? kUnknownTagIndex : static_cast<std::uint8_t>(known - kKnownTags.begin());
  // For every other table the transform version 0 is the null transform.
  if (table.tag == "glyf" || table.tag == "loca") flags |= kNullTransformOfGlyphs;
  out.push_back(static_cast<char>(flags));
  if (known == kKnownTags.end()) out.append(table.tag);
  // One length is enough, as the format adds a second only for transformed tables.
  WriteBase128(out, static_cast<std::uint32_t>(table.data.size()));
}

std::string Compress(const std::string& data, const std::string& what) {
  std::string compressed(BrotliEncoderMaxCompressedSize(data.size()), '\0');
  // Goes in as the room available and comes back as the bytes written, to which the string is then
  // cut.
  std::size_t size = compressed.size();
  const bool done = BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_FONT, data.size(),
                                          reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                                          reinterpret_cast<std::uint8_t*>(compressed.data())) == BROTLI_TRUE;
  if (!done) throw CHostError(what + ": the font cannot be compressed");
  compressed.resize(size);
  return compressed;
}

// A missing table gives an empty view, so the size check on head in EncodeWoff2 covers a missing
// table and a short one alike.
std::string_view DataOf(const std::vector<Table>& tables, std::string_view tag) {
  const auto found = std::find_if(tables.begin(), tables.end(), [tag](const Table& table) { return table.tag == tag; });
  return found == tables.end() ? std::string_view() : found->data;
}

}  // namespace

std::string EncodeWoff2(std::string_view sfnt, const std::string& what) {
  const std::vector<Table> tables = ReadTables(sfnt, what);
  // The size of the font once unpacked: header, records, and each table padded to four bytes.
  // Tables of 5 and 8 bytes give 12 + 32 + 8 + 8 = 60.
  std::size_t sfntSize = kSfntHeaderSize + tables.size() * kSfntRecordSize;
  for (const Table& table : tables) sfntSize += Round4(table.data.size());
  // Tables may share bytes of the file; the font they make must still fit the format's sizes.
  if (sfntSize > std::numeric_limits<std::uint32_t>::max()) throw CHostError(what + " is too large for a web font");
  std::string directory;
  std::string data;
  data.reserve(sfntSize);
  for (const Table& table : tables) {
    WriteDirectoryEntry(directory, table);
    // Joined without padding: the directory holds no offsets, so a decoder finds each table by
    // adding up the lengths before it.
    data.append(table.data);
  }
  const std::string compressed = Compress(data, what);
  // The stated length includes the padding at the end, which the last resize fills with zeros.
  const std::size_t length = Round4(kHeaderSize + directory.size() + compressed.size());
  const std::string_view head = DataOf(tables, "head");

  std::string woff2;
  woff2.reserve(length);
  WriteU32(woff2, kSignature);
  WriteU32(woff2, ReadU32(sfnt, 0));
  WriteU32(woff2, static_cast<std::uint32_t>(length));
  WriteU16(woff2, static_cast<std::uint16_t>(tables.size()));
  WriteU16(woff2, 0);
  WriteU32(woff2, static_cast<std::uint32_t>(sfntSize));
  WriteU32(woff2, static_cast<std::uint32_t>(compressed.size()));
  // The file's version is the font's revision, as the head table gives it.
  WriteU16(woff2, head.size() >= 8 ? ReadU16(head, 4) : 0);
  WriteU16(woff2, head.size() >= 8 ? ReadU16(head, 6) : 0);
  // Five fields of 4 bytes; with the 28 bytes before them they make up the 48 of kHeaderSize.
  for (int field = 0; field < 5; ++field) WriteU32(woff2, 0);  // no metadata, no private data
  woff2 += directory;
  woff2 += compressed;
  woff2.resize(length, '\0');
  return woff2;
}
