#pragma once
// Paths of a site as its files hold them: relative to the site's folder where they lie
// inside it, so that the site keeps working when its folder moves.

#include <filesystem>
#include <optional>
#include <string>

// The path from `folder` to `path` when `path` lies inside it, "." for the folder itself;
// none otherwise. Both are compared as written (made absolute and normal), links unfollowed.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& path, const std::filesystem::path& folder);
// A path as a site file writes it: relative to the site's folder when it lies inside it
// ("records/menu.rec"), else absolute; "/" separates.
std::string SitePathText(const std::filesystem::path& path, const std::filesystem::path& siteFolder);
