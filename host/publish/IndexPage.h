#pragma once
// The page a browser opens first on a published site.

#include <filesystem>
#include <optional>
#include <vector>

// The page published as "index.html", or else the first page; nothing without pages.
std::optional<std::filesystem::path> IndexPageOf(const std::vector<std::filesystem::path>& pages);
