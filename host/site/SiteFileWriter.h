#pragma once
// The text of a site file written back after the editor window changed its layout: the file
// as it was read, with only the objects of each page replaced by those of the site, so that
// every other setting stays as the person wrote it, keys in their order.

#include <string>

#include "host/site/SiteDescription.h"

// The text of the site file: `original` (the file as read) with the objects of `site`.
// Record files inside the site file's folder are written relative to it. Throws CHostError
// when the original is not a site file of the same pages.
std::string SiteFileText(const std::string& original, const SiteDescription& site);
