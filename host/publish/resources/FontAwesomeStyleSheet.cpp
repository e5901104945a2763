#include "host/publish/resources/FontAwesomeStyleSheet.h"

std::string FontAwesomeFontFace(std::string_view woff2File, std::string_view trueTypeFile) {
  // Icons stay invisible, rather than drawn as letters of a fall-back font, while the font
  // loads.
  return "@font-face {\n"
         "  font-family: 'FontAwesome';\n"
         "  src: url('" +
         std::string(woff2File) + "') format('woff2'), url('" + std::string(trueTypeFile) +
         "') format('truetype');\n"
         "  font-weight: normal;\n"
         "  font-style: normal;\n"
         "  font-display: block;\n"
         "}";
}

std::optional<std::string> RewriteFontAwesomeStyleSheet(std::string_view styleSheet, std::string_view woff2File,
                                                        std::string_view trueTypeFile) {
  const std::size_t start = styleSheet.find("@font-face");
  if (start == std::string_view::npos) return std::nullopt;
  // The rule holds declarations only, so its first closing brace ends it.
  const std::size_t end = styleSheet.find('}', start);
  if (end == std::string_view::npos) return std::nullopt;
  std::string result;
  result.reserve(styleSheet.size());
  result.append(styleSheet.substr(0, start));
  result.append(FontAwesomeFontFace(woff2File, trueTypeFile));
  result.append(styleSheet.substr(end + 1));
  return result;
}
