#pragma once
// The files of a site's asset folders (its style sheets, pictures, scripts and downloads),
// published as they are: at the same place inside the output folder as inside the site's
// folder ("assets/style.css" beside the pages), or for a folder outside the site's folder,
// inside a folder of its name.

#include <filesystem>
#include <string>
#include <vector>

#include "host/publish/CPublishedFiles.h"
#include "host/site/SiteDescription.h"

struct AssetFile {
  std::string path;  // inside the output folder, "/"-separated
  std::filesystem::path source;
};

// Every regular file below the asset folders, links to files followed, in the order of their
// paths; a warning for each entry that is neither a file nor a folder (a link to a folder, a
// device, a pipe) and for each folder that cannot be read.
std::vector<AssetFile> ListAssetFiles(const SiteDescription& site, std::vector<std::string>& warnings);

// Claims each file's path among the run's published files (throws CHostError when another
// file has it) and copies the file into the folder; throws CHostError when a copy fails.
void PublishAssetFiles(const std::vector<AssetFile>& files, const std::filesystem::path& folder,
                       CPublishedFiles& published);
