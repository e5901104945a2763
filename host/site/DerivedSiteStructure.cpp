#include "host/site/DerivedSiteStructure.h"

#include <set>
#include <string>
#include <vector>

#include "framework/LinkPaths.h"
#include "host/base/HostError.h"
#include "host/base/HostText.h"
#include "host/site/HtmlAttributes.h"

namespace {

// The framework's XML reader takes attribute values as they stand, between double quotes, and
// splits the text at every "<" and ">": a value holding one of them cannot be written.
bool IsWritableValue(std::string_view value) { return value.find_first_of("\"<>") == std::string_view::npos; }

std::vector<std::string> ContentIds(const PageDescription& page) {
  std::vector<std::string> ids;
  if (!page.content) return ids;
  CString html;
  try {
    html = ReadUtf8File(*page.content);
  } catch (const CHostError&) {
    return ids;
  }
  std::set<std::string> seen;
  ForEachHtmlAttribute(html.View(), [&](const HtmlAttribute& attribute) {
    if (attribute.name != u"id" || attribute.value.IsEmpty()) return;
    std::string id = attribute.value.ToUtf8();
    if (IsWritableValue(id) && seen.insert(id).second) ids.push_back(std::move(id));
  });
  return ids;
}

void AppendPage(std::string& xml, const PageDescription& page, bool current) {
  xml += "<page name=\"" + DerivedPageName(page).ToUtf8() + "\" url=\"" + DerivedPageAddress(page).ToUtf8() + "\"";
  if (current) xml += " current_page=\"true\"";
  const std::vector<std::string> ids = ContentIds(page);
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
  return dot <= 0 ? file : file.Left(dot);
}

CString SiteStructureForPage(const SiteDescription& site, std::size_t page) {
  if (site.siteStructureFile) return site.siteStructureXml;
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<site>\n";
  for (std::size_t i = 0; i < site.pages.size(); ++i) AppendPage(xml, site.pages[i], i == page);
  xml += "</site>\n";
  return CString::FromUtf8(xml);
}
