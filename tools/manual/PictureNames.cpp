/*
 * Finds the picture links of one scheme with a regular expression and gathers their names in
 * order, skipping repeats.
 */
#include "tools/manual/PictureNames.h"

#include <algorithm>
#include <regex>

std::vector<std::string> PictureNames(std::string_view markdown, std::string_view scheme) {
  // The scheme enters the pattern unescaped, so it must hold no regex metacharacters.
  const std::regex picture(R"(!\[[^\]]*\]\()" + std::string(scheme) + R"(([A-Za-z0-9_-]+)\))");
  std::vector<std::string> names;
  for (auto it = std::cregex_iterator(markdown.data(), markdown.data() + markdown.size(), picture);
       it != std::cregex_iterator(); ++it) {
    std::string name = (*it)[1].str();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}
