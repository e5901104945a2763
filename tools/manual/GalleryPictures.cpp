/*
 * Scans the Markdown with one regular expression and collects the captured names.
 */
#include "tools/manual/GalleryPictures.h"

#include <algorithm>
#include <regex>

std::vector<std::string> GalleryPictureNames(std::string_view markdown) {
  // A name with a dot or space fails the pattern, so that image is skipped silently.
  static const std::regex picture(R"(!\[[^\]]*\]\(gallery:([A-Za-z0-9_-]+)\))");
  std::vector<std::string> names;
  for (auto it = std::cregex_iterator(markdown.data(), markdown.data() + markdown.size(), picture);
       it != std::cregex_iterator(); ++it) {
    std::string name = (*it)[1].str();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}
