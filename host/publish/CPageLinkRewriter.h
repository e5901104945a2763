#pragma once
// The host's side of the link exchange: the addresses it gives back to the objects before
// they write their markup. A link to a page of the site structure (its address as it reads,
// or as XML writes it: "./q&amp;a.html") becomes the file name the page is published as (its
// bookmark kept); a "file://" link with a relative path becomes the absolute path of the
// file beside the site file; every other link stays as it is.

#include <filesystem>
#include <optional>
#include <unordered_map>

#include "host/site/CSiteStructure.h"
#include "host/site/SiteDescription.h"

class CPageLinkRewriter {
 public:
  // Throws CHostError when a page names a site-structure page that is not there, or two
  // pages claim the same address.
  CPageLinkRewriter(const SiteDescription& site, const CSiteStructure& structure);

  CString Rewrite(const CString& address) const;

 private:
  CString RewriteFileLink(const CString& address) const;
  // The published file of the page at that address, its bookmark kept; none for an address
  // that is no page of the site.
  std::optional<CString> PublishedPageAddress(const CString& address) const;

  std::filesystem::path siteFolder_;
  std::unordered_map<CString, CString> fileByAddress_;
};
