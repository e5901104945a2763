#include "host/publish/resources/Woff2Encoder.h"

#include <cstdint>

#include <woff2/encode.h>

#include "host/base/HostError.h"

namespace {

// A collection would become a WOFF2 collection, which a style sheet's font rule cannot name.
bool IsSingleFont(std::string_view sfnt) {
  if (sfnt.size() < 4) return false;
  const std::string_view flavor = sfnt.substr(0, 4);
  return flavor == std::string_view("\0\1\0\0", 4) || flavor == "OTTO" || flavor == "true";
}

}  // namespace

std::string EncodeWoff2(std::string_view sfnt, const std::string& what) {
  if (!IsSingleFont(sfnt)) throw CHostError(what + " is not a TrueType or OpenType font");
  const auto* font = reinterpret_cast<const std::uint8_t*>(sfnt.data());
  std::string woff2(woff2::MaxWOFF2CompressedSize(font, sfnt.size()), '\0');
  std::size_t length = woff2.size();
  if (!woff2::ConvertTTFToWOFF2(font, sfnt.size(), reinterpret_cast<std::uint8_t*>(woff2.data()), &length)) {
    throw CHostError(what + " is not a TrueType or OpenType font that can be compressed");
  }
  woff2.resize(length);
  return woff2;
}
