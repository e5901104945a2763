#include "host/publish/resources/WebFontFile.h"

#include <algorithm>
#include <cctype>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/publish/resources/FontSubset.h"
#include "host/publish/resources/Woff2Encoder.h"

namespace fs = std::filesystem;

WebFontFile WebFontFileOf(const fs::path& source) {
  std::string extension = source.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char ch) { return std::tolower(ch); });
  const std::string stem = source.stem().string();
  if (extension == ".ttf" || extension == ".otf") return {stem + ".woff2", "woff2", true};
  if (extension == ".woff2") return {source.filename().string(), "woff2", false};
  if (extension == ".woff") return {source.filename().string(), "woff", false};
  throw CHostError(source.string() + " is not a font file (.ttf, .otf, .woff or .woff2)");
}

std::string WebFontBytes(const fs::path& source, const WebFontFile& file, const CCharacterSet& characters) {
  const std::string bytes = ReadWholeFile(source);
  if (!file.subset) return bytes;
  CCharacterSet kept = characters;
  for (char32_t ch = u' '; ch <= u'~'; ++ch) kept.Add(ch);
  return EncodeWoff2(SubsetFont(bytes, kept.CodePoints(), source.string()), source.string());
}
