/*
 * Decides from a font's extension how it is published, and then makes the bytes to match. Web
 * fonts pass through unread by the subsetter; other fonts are cut down, then encoded as WOFF2,
 * unless the cache supplies the result.
 */
#include "host/publish/resources/WebFontFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/publish/resources/FontSubset.h"
#include "host/publish/resources/Woff2Encoder.h"

namespace fs = std::filesystem;

WebFontFile WebFontFileOf(const fs::path& source) {
  std::string extension = source.extension().string();
  // Only the copy used for the comparison is lowered: "Title.TTF" is accepted and published as
  // "Title.woff2".
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char ch) { return std::tolower(ch); });
  const std::string stem = source.stem().string();
  if (extension == ".ttf" || extension == ".otf") return {stem + ".woff2", "woff2", true};
  if (extension == ".woff2") return {source.filename().string(), "woff2", false};
  if (extension == ".woff") return {source.filename().string(), "woff", false};
  throw CHostError(source.string() + " is not a font file (.ttf, .otf, .woff or .woff2)");
}

namespace {

// "U+0020-007E,U+00E9": the characters in ranges.
std::string RangesOf(const std::vector<char32_t>& characters) {
  // Expects ascending code points without duplicates. U+0020, U+0021, U+0022 and U+00E9 give
  // "U+0020-0022,U+00E9": the run ends where the next value is not one higher.
  std::string text;
  // Room enough for a comma and two numbers of eight hexadecimal digits, 20 characters in all.
  char range[32];
  for (std::size_t i = 0; i < characters.size();) {
    std::size_t last = i;
    while (last + 1 < characters.size() && characters[last + 1] == characters[last] + 1) ++last;
    const auto first = static_cast<unsigned>(characters[i]);
    const auto end = static_cast<unsigned>(characters[last]);
    if (first == end) {
      std::snprintf(range, sizeof range, "%sU+%04X", text.empty() ? "" : ",", first);
    } else {
      std::snprintf(range, sizeof range, "%sU+%04X-%04X", text.empty() ? "" : ",", first, end);
    }
    text += range;
    i = last + 1;
  }
  return text;
}

}  // namespace

std::string WebFontBytes(const fs::path& source, const WebFontFile& file, const CCharacterSet& characters,
                         const CWebFontCache& cache) {
  if (!file.subset) return ReadWholeFile(source);
  CCharacterSet kept = characters;
  for (char32_t ch = u' '; ch <= u'~'; ++ch) kept.Add(ch);
  const std::vector<char32_t> codePoints = kept.CodePoints();
  // Names everything besides the source that decides the bytes: subsetter version, characters,
  // encoder version and quality. A change in one of them changes this text.
  const std::string making = SubsetterName() + " subset of " + RangesOf(codePoints) + "; " + Woff2Making();
  // The callback holds references to locals, so it must not be run after this function returns.
  return cache.FontOf(source, making, [&](const std::string& bytes) {
    return EncodeWoff2(SubsetFont(bytes, codePoints, source.string()), source.string());
  });
}
