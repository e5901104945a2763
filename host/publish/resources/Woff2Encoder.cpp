/*
 * Wraps the WOFF2 library's conversion: the font's first bytes are checked, a buffer of the
 * largest possible size is filled, and the result is trimmed to its real length. Standard error is
 * captured around the library call so that its routine report can be dropped and other output
 * passed on.
 */
#include "host/publish/resources/Woff2Encoder.h"

#include <cstdint>
#include <cstdio>
#include <regex>

#include <brotli/encode.h>
#include <woff2/encode.h>

#include "host/base/CCapturedStandardError.h"
#include "host/base/HostError.h"

namespace {

// A collection would become a WOFF2 collection, which a style sheet's font rule cannot name.
bool IsSingleFont(std::string_view sfnt) {
  if (sfnt.size() < 4) return false;
  const std::string_view flavor = sfnt.substr(0, 4);
  // The explicit length is needed because this tag begins with a zero byte, at which a plain
  // literal would end.
  return flavor == std::string_view("\0\1\0\0", 4) || flavor == "OTTO" || flavor == "true";
}

// The library tells of every font it compresses on standard error: "Compressed 23298 to 13488."
void PassOnAllButTheReport(const std::string& written) {
  // Static, so the pattern is compiled once.
  static const std::regex report("Compressed [0-9]+ to [0-9]+\\.\n");
  const std::string rest = std::regex_replace(written, report, "");
  if (!rest.empty()) std::fwrite(rest.data(), 1, rest.size(), stderr);
}

bool ConvertToWoff2(const std::uint8_t* font, std::size_t size, int quality, std::string& woff2) {
  // Goes in as the buffer's capacity and comes back as the number of bytes written.
  std::size_t length = woff2.size();
  woff2::WOFF2Params parameters;
  parameters.brotli_quality = quality;
  CCapturedStandardError captured;
  const bool converted =
      woff2::ConvertTTFToWOFF2(font, size, reinterpret_cast<std::uint8_t*>(woff2.data()), &length, parameters);
  PassOnAllButTheReport(captured.Release());
  if (converted) woff2.resize(length);
  return converted;
}

std::string VersionText(std::uint32_t version) {
  // Eight bits of major number, then twelve each of minor and patch: 0x01002003 gives "1.2.3".
  return std::to_string(version >> 24) + "." + std::to_string((version >> 12) & 0xFFF) + "." +
         std::to_string(version & 0xFFF);
}

}  // namespace

std::string Woff2Making() {
  return std::string("WOFF2 ") + ZV_WOFF2_VERSION + ", Brotli " + VersionText(BrotliEncoderVersion()) + " at quality " +
         std::to_string(kWoff2BrotliQuality);
}

std::string EncodeWoff2(std::string_view sfnt, const std::string& what, int quality) {
  if (!IsSingleFont(sfnt)) throw CHostError(what + " is not a TrueType or OpenType font");
  const auto* font = reinterpret_cast<const std::uint8_t*>(sfnt.data());
  // Sized for the worst case beforehand, since the library writes into the buffer and cannot
  // enlarge it.
  std::string woff2(woff2::MaxWOFF2CompressedSize(font, sfnt.size()), '\0');
  if (!ConvertToWoff2(font, sfnt.size(), quality, woff2)) {
    throw CHostError(what + " is not a TrueType or OpenType font that can be compressed");
  }
  return woff2;
}
