/*
 * Unpacks a WOFF2 file into a plain font, splits a font into its tables, joins tables into a font
 * again and lists the characters a font maps. Numbers in a font file are big-endian, so small
 * helpers read and write them byte by byte, whatever the machine's own order. SfntOf writes the
 * same header and record layout that SfntTables reads.
 */
#include "FontReading.h"

#include <gtest/gtest.h>

#include <hb.h>
#include <woff2/decode.h>
#include <woff2/output.h>

namespace {

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast keeps a byte such as 0xFF from widening to a negative number, which would set the
  // higher bits too.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint16_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                    static_cast<unsigned char>(bytes[at + 1]));
}

void AppendU32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

}  // namespace

std::string DecodeWoff2(std::string_view woff2) {
  std::string sfnt;
  woff2::WOFF2StringOut out(&sfnt);
  if (!woff2::ConvertWOFF2ToTTF(reinterpret_cast<const std::uint8_t*>(woff2.data()), woff2.size(), &out)) {
    // ADD_FAILURE lets the function go on and return a value; the ASSERT macros work only in
    // functions that return void.
    ADD_FAILURE() << "a WOFF2 file that does not decode: " << woff2.size() << " bytes";
    return {};
  }
  sfnt.resize(out.Size());
  return sfnt;
}

std::map<std::string, std::string> SfntTables(std::string_view sfnt) {
  std::map<std::string, std::string> tables;
  const std::uint16_t count = U16(sfnt, 4);
  for (std::uint16_t i = 0; i < count; ++i) {
    // Records of 16 bytes follow the 12-byte header, so the second one starts at 28. Within a
    // record the offset lies 8 bytes in and the length 12.
    const std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
    tables[std::string(sfnt.substr(record, 4))] =
        std::string(sfnt.substr(U32(sfnt, record + 8), U32(sfnt, record + 12)));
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
    // Each table starts on a multiple of four: 5 bytes of data grow to 8 here, while the record
    // above keeps the true length of 5.
    data.resize((data.size() + 3) & ~std::size_t{3}, '\0');
  }
  return sfnt + data;
}

std::set<char32_t> MappedCharacters(std::string_view sfnt) {
  // The blob borrows the bytes of sfnt without copying them, so it must be gone before they are.
  hb_blob_t* blob =
      hb_blob_create(sfnt.data(), static_cast<unsigned>(sfnt.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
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
