#pragma once
// zvhost help site: the fields of a site file in short, from the reader's own table of fields
// (docs/site-file.md holds them at length). The manual page shows the same.

#include <string>

#include "host/site/SiteFileFields.h"

// The word that asks `zvhost help` for it.
inline constexpr const char* kSiteFileHelpTopic = "site";

std::string SiteFileHelp();

// What a site file is, before its fields.
std::string SiteFileIntroduction();
// One field in a line: what it does, then its type and what it is when left out.
std::string SiteFileFieldHelp(const SiteFileField& field);
