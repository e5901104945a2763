#pragma once
// The links to local files of an object's record in the form a site stores them
// (SiteFileLinks.h): relative to the site's folder for a file inside it, so that the site keeps
// working when its folder moves. A property sheet's Browse gives the file's whole path.

#include <filesystem>

#include "host/plugins/CHostObject.h"

// Gives the object's file links the form of a site file in `savedFolder`, each relative link
// taken from `readFolder`, the folder of the site file the record was read with. Answers
// whether any link changed.
bool StoreFileLinksFor(const CHostObject& object, const std::filesystem::path& readFolder,
                       const std::filesystem::path& savedFolder);
