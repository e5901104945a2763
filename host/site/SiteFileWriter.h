#pragma once
// The text of a site file written back after the editor window changed the site: the file as
// it was read, with the pages and their objects as the site has them now, so that every
// other setting, and every field of a page that the window did not change, stays as the
// person wrote it, keys in their order.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/site/SiteDescription.h"

// Where each page of a site stood among the pages of the site file it was read from; none
// for a page that was not there.
using PageOrigins = std::vector<std::optional<std::size_t>>;

// The text of the site file `siteFile` for `site`, made from `original`, the text of the file
// the site was read from (site.siteFile). A page keeps the fields of the page it was, in their
// order. Paths inside the folder of siteFile are written relative to it; the paths that
// `original` gives relative to its own folder keep naming the same files when siteFile lies in
// another one. Throws CHostError when the original is not a site file with those pages.
std::string SiteFileText(const std::string& original, const SiteDescription& site, const PageOrigins& origins,
                         const std::filesystem::path& siteFile);
