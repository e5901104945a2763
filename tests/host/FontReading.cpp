#include "FontReading.h"

#include <gtest/gtest.h>

#include <brotli/decode.h>
#include <hb.h>

namespace {

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint16_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]));
}

constexpr const char* kKnownTags[] = {
    "cmap", "head", "hhea", "hmtx", "maxp", "name", "OS/2", "post", "cvt ", "fpgm", "glyf", "loca", "prep",
    "CFF ", "VORG", "EBDT", "EBLC", "gasp", "hdmx", "kern", "LTSH", "PCLT", "VDMX", "vhea", "vmtx", "BASE",
    "GDEF", "GPOS", "GSUB", "EBSC", "JSTF", "MATH", "CBDT", "CBLC", "COLR", "CPAL", "SVG ", "sbix", "acnt",
    "avar", "bdat", "bloc", "bsln", "cvar", "fdsc", "feat", "fmtx", "fvar", "gvar", "hsty", "just", "lcar",
    "mort", "morx", "opbd", "prop", "trak", "Zapf", "Silf", "Glat", "Gloc", "Feat", "Sill"};

void AppendU32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

}  // namespace

Woff2Contents ReadWoff2(std::string_view woff2) {
  Woff2Contents contents;
  if (woff2.size() < 48) {
    ADD_FAILURE() << "shorter than the header: " << woff2.size();
    return contents;
  }
  contents.signature = U32(woff2, 0);
  contents.flavor = U32(woff2, 4);
  contents.length = U32(woff2, 8);
  const std::uint16_t count = U16(woff2, 12);
  EXPECT_EQ(U16(woff2, 14), 0) << "reserved";
  contents.totalSfntSize = U32(woff2, 16);
  contents.totalCompressedSize = U32(woff2, 20);
  contents.majorVersion = U16(woff2, 24);
  contents.minorVersion = U16(woff2, 26);
  for (std::size_t at = 28; at < 48; at += 4) contents.metaAndPrivateFields |= U32(woff2, at);
  std::size_t at = 48;
  for (std::uint16_t i = 0; i < count && at < woff2.size(); ++i) {
    Woff2Entry entry;
    entry.flags = static_cast<std::uint8_t>(woff2[at++]);
    if ((entry.flags & 0x3F) == 0x3F) {
      entry.tag = std::string(woff2.substr(at, 4));
      at += 4;
    } else {
      entry.tag = kKnownTags[entry.flags & 0x3F];
    }
    for (int bytes = 0;; ++bytes) {
      const auto part = static_cast<unsigned char>(woff2[at++]);
      EXPECT_FALSE(bytes == 0 && part == 0x80) << "a UIntBase128 starts without a zero group";
      entry.length = entry.length << 7 | (part & 0x7F);
      if ((part & 0x80) == 0) break;
      if (bytes == 4) {
        ADD_FAILURE() << "a UIntBase128 of more than five bytes";
        break;
      }
    }
    contents.directory.push_back(entry);
  }
  std::size_t total = 0;
  for (const Woff2Entry& entry : contents.directory) total += entry.length;
  std::string stream(total, '\0');
  std::size_t decoded = total;
  const bool ok = at + contents.totalCompressedSize <= woff2.size() &&
                  BrotliDecoderDecompress(contents.totalCompressedSize, reinterpret_cast<const std::uint8_t*>(woff2.data() + at),
                                          &decoded, reinterpret_cast<std::uint8_t*>(stream.data())) == BROTLI_DECODER_RESULT_SUCCESS;
  EXPECT_TRUE(ok) << "the Brotli stream decodes";
  EXPECT_EQ(decoded, total) << "the stream holds the tables and nothing else";
  std::size_t offset = 0;
  for (const Woff2Entry& entry : contents.directory) {
    contents.tables[entry.tag] = stream.substr(offset, entry.length);
    offset += entry.length;
  }
  return contents;
}

std::map<std::string, std::string> SfntTables(std::string_view sfnt) {
  std::map<std::string, std::string> tables;
  const std::uint16_t count = U16(sfnt, 4);
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
    tables[std::string(sfnt.substr(record, 4))] = std::string(sfnt.substr(U32(sfnt, record + 8), U32(sfnt, record + 12)));
  }
  return tables;
}

std::string SfntOf(const std::map<std::string, std::string>& tables, std::uint32_t flavor) {
  std::string sfnt;
  AppendU32(sfnt, flavor);
  sfnt.push_back(static_cast<char>(tables.size() >> 8));
  sfnt.push_back(static_cast<char>(tables.size() & 0xFF));
  sfnt.append(6, '\0');  // search fields, which nothing here reads
  std::size_t offset = 12 + 16 * tables.size();
  std::string data;
  for (const auto& [tag, bytes] : tables) {
    sfnt += tag;
    AppendU32(sfnt, 0);
    AppendU32(sfnt, static_cast<std::uint32_t>(offset + data.size()));
    AppendU32(sfnt, static_cast<std::uint32_t>(bytes.size()));
    data += bytes;
    data.resize((data.size() + 3) & ~std::size_t{3}, '\0');
  }
  return sfnt + data;
}

std::set<char32_t> MappedCharacters(std::string_view sfnt) {
  hb_blob_t* blob = hb_blob_create(sfnt.data(), static_cast<unsigned>(sfnt.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  hb_set_t* unicodes = hb_set_create();
  hb_face_collect_unicodes(face, unicodes);
  std::set<char32_t> mapped;
  for (hb_codepoint_t codePoint = HB_SET_VALUE_INVALID; hb_set_next(unicodes, &codePoint);) mapped.insert(codePoint);
  hb_set_destroy(unicodes);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return mapped;
}
