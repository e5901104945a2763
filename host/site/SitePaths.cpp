/*
 * Decides by path text alone, without asking the disk, whether a path lies in a folder.
 */
#include "host/site/SitePaths.h"

namespace fs = std::filesystem;

std::optional<fs::path> PathInside(const fs::path& path, const fs::path& folder) {
  const fs::path relative =
      fs::absolute(path).lexically_normal().lexically_relative(fs::absolute(folder).lexically_normal());
  // Only a whole first component ".." means outside, so a file named "..notes" still counts as
  // inside.
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return relative;
}

std::string SitePathText(const fs::path& path, const fs::path& siteFolder) {
  if (const std::optional<fs::path> relative = PathInside(path, siteFolder); relative && *relative != ".") {
    return relative->generic_string();
  }
  return path.generic_string();
}
