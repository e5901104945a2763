#pragma once
// The host's side of the link exchange: the addresses it gives back to the objects before
// they write their markup. A link to a page of the site structure (the site file's own, or
// the one derived from the pages; its address as it reads, or as XML writes it:
// "./q&amp;a.html") becomes the address of the file the page is published as, its bookmark
// kept; a "file://" link with a relative path becomes the absolute path of the file inside the
// site's folder; every other link stays as it is.

#include <filesystem>
#include <optional>
#include <unordered_map>

#include "host/site/SiteDescription.h"

class CPageLinkRewriter {
 public:
  // Throws CHostError when a page names a site-structure page that is not there, or two
  // pages claim the same address.
  explicit CPageLinkRewriter(const SiteDescription& site);

  CString Rewrite(const CString& address) const;

 private:
  // The addresses of the site file's own structure, through the pages' names.
  void MapNamedPages(const SiteDescription& site);
  void MapDerivedPages(const SiteDescription& site);
  // The published file of the page at that address, its bookmark kept; none for an address
  // that is no page of the site.
  std::optional<CString> PublishedPageAddress(const CString& address) const;

  std::filesystem::path siteFolder_;
  std::unordered_map<CString, CString> fileByAddress_;
};
