/*
 * Writes the @font-face rule of the FontAwesome family for a given font file, and can put it in
 * place of the first such rule of an existing style sheet. Text before and after the rule is kept
 * byte for byte; without a complete rule the answer is nullopt.
 */
#include "host/FontAwesomeStyleSheet.h"

std::string FontAwesomeFontFace(std::string_view fontFile) {
  return "@font-face {\n"
         "  font-family: 'FontAwesome';\n"
         "  src: url('" + std::string(fontFile) + "') format('truetype');\n"
         "  font-weight: normal;\n"
         "  font-style: normal;\n"
         "}";
}

std::optional<std::string> RewriteFontAwesomeStyleSheet(std::string_view styleSheet, std::string_view fontFile) {
  const std::size_t start = styleSheet.find("@font-face");
  if (start == std::string_view::npos) return std::nullopt;
  // The rule holds declarations only, so its first closing brace ends it.
  const std::size_t end = styleSheet.find('}', start);
  if (end == std::string_view::npos) return std::nullopt;
  std::string result;
  result.reserve(styleSheet.size());
  result.append(styleSheet.substr(0, start));
  result.append(FontAwesomeFontFace(fontFile));
  result.append(styleSheet.substr(end + 1));
  return result;
}
