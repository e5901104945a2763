#pragma once
// zvhost help site: the fields of a site file in short, from the reader's own table of fields
// (docs/site-file.md holds them at length).

#include <string>

// The word that asks `zvhost help` for it.
inline constexpr const char* kSiteFileHelpTopic = "site";

std::string SiteFileHelp();
