#pragma once
// A new site in a folder: what `zvhost init` and the editor's New Site make, a site that
// publishes at once and that a designer grows from there.

#include <filesystem>
#include <vector>

struct SiteInitResult {
  std::filesystem::path siteFile;
  // The files made, in the order written.
  std::vector<std::filesystem::path> written;
  // The files of a new site that were there already and are left as they are.
  std::vector<std::filesystem::path> kept;
};

// Writes the files of a new site (see StarterSite.h) into the folder, making it and its
// folders as needed. A file that is there already is never replaced, whatever it holds: it is
// kept and listed as kept. Throws CHostError when a folder or file cannot be made.
SiteInitResult InitSite(const std::filesystem::path& folder);
