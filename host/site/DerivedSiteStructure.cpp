/*
 * Assembles the derived structure as UTF-8 text in one pass over the pages and converts it to a
 * CString once, at the end. Name and url both start from the same UrlPath result, so they carry
 * the same percent-encoding.
 */
#include "host/site/DerivedSiteStructure.h"

#include <string>
#include <vector>

#include "framework/LinkPaths.h"

namespace {

void AppendPage(std::string& xml, const PageDescription& page, bool current, CPageBookmarks& bookmarks) {
  xml += "<page name=\"" + DerivedPageName(page).ToUtf8() + "\" url=\"" + DerivedPageAddress(page).ToUtf8() + "\"";
  if (current) xml += " current_page=\"true\"";
  const std::vector<std::string>& ids = bookmarks.Of(page);
  if (ids.empty()) {
    xml += "/>\n";
    return;
  }
  xml += ">\n";
  for (const std::string& id : ids) xml += "<bookmark name=\"" + id + "\"/>\n";
  xml += "</page>\n";
}

}  // namespace

CString DerivedPageAddress(const PageDescription& page) { return u"./" + UrlPath(CString::FromUtf8(page.file)); }

CString DerivedPageName(const PageDescription& page) {
  const CString file = UrlPath(CString::FromUtf8(page.file));
  const int dot = file.ReverseFind(u'.');
  // A dot at position 0 starts no extension, so ".html" keeps its whole name, while "a.b.html"
  // becomes "a.b".
  return dot <= 0 ? file : file.Left(dot);
}

CString SiteStructureForPage(const SiteDescription& site, std::size_t page) {
  CPageBookmarks bookmarks;
  // The bookmarks live only for this call, so nothing read here is kept for the next one.
  return SiteStructureForPage(site, page, bookmarks);
}

CString SiteStructureForPage(const SiteDescription& site, std::size_t page, CPageBookmarks& bookmarks) {
  if (site.siteStructureFile) return site.siteStructureXml;
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<site>\n";
  for (std::size_t i = 0; i < site.pages.size(); ++i) AppendPage(xml, site.pages[i], i == page, bookmarks);
  xml += "</site>\n";
  return CString::FromUtf8(xml);
}
