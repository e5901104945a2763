#pragma once
// The files and folders a site is made from, each with the pages it goes into, so that a tool
// that watches them knows what a change touches: the site file and its site structure (every
// page: they hold the pages' links), the objects' records (the pages whose objects use each),
// the pages' contents (their page), and the icon, the web fonts, the icon font folders and
// the asset folders (every page: publishing copies the assets and checks the pages' addresses
// against them).

#include <filesystem>
#include <vector>

#include "host/site/SiteDescription.h"

enum class SiteInputKind {
  kSiteFile,
  kSiteStructure,
  kRecord,
  kContent,
  kSiteIcon,
  kWebFont,
  kFontFolder,
  kAssetFolder
};

struct SiteInput {
  SiteInputKind kind = SiteInputKind::kSiteFile;
  // Absolute; a folder for kFontFolder and kAssetFolder, whose every file is an input.
  std::filesystem::path path;
  bool everyPage = false;
  // Otherwise the pages it goes into, in ascending order.
  std::vector<int> pages;
};

// Each input once, the site file first, then in the order the site names them; a record that
// several objects use is one input with all their pages.
std::vector<SiteInput> SiteInputsOf(const SiteDescription& site);
