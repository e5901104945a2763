/*
 * Picks the first path whose file name is exactly "index.html", in whatever folder:
 * "sub/index.html" counts, "Index.html" does not.
 */
#include "host/publish/IndexPage.h"

#include <algorithm>

std::optional<std::filesystem::path> IndexPageOf(const std::vector<std::filesystem::path>& pages) {
  if (pages.empty()) return std::nullopt;
  const auto index = std::find_if(pages.begin(), pages.end(),
                                  [](const std::filesystem::path& page) { return page.filename() == "index.html"; });
  return index != pages.end() ? *index : pages.front();
}
