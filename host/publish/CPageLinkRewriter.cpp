#include "host/publish/CPageLinkRewriter.h"

#include "framework/LinkPaths.h"
#include "host/base/CharacterReferences.h"
#include "host/base/HostError.h"
#include "host/base/MessageText.h"
#include "host/site/CSiteStructure.h"
#include "host/site/DerivedSiteStructure.h"
#include "host/site/SiteFileLinks.h"

namespace {

std::string PageField(std::size_t index) { return "pages[" + std::to_string(index) + "].name"; }

// A page's file as the address written into links: "#", "?", "%" or a quote in its name
// neither end the address nor the attribute that holds it.
CString PublishedAddressOf(const PageDescription& page) { return UrlPath(CString::FromUtf8(page.file)); }

}  // namespace

CPageLinkRewriter::CPageLinkRewriter(const SiteDescription& site) : siteFolder_(site.siteFile.parent_path()) {
  if (site.siteStructureFile) {
    MapNamedPages(site);
  } else {
    MapDerivedPages(site);
  }
}

void CPageLinkRewriter::MapNamedPages(const SiteDescription& site) {
  const CSiteStructure structure(site.siteStructureXml, *site.siteStructureFile);
  const std::string structureFile = site.siteStructureFile->string();
  for (std::size_t i = 0; i < site.pages.size(); ++i) {
    const PageDescription& page = site.pages[i];
    if (!page.name) continue;
    const std::string where = site.siteFile.string() + ": " + PageField(i) + ": ";
    const CString* address = structure.FindPageAddress(*page.name);
    if (address == nullptr) {
      throw CHostError(where + "no page named " + QuotedText(page.name->ToUtf8()) + " in " + structureFile);
    }
    if (address->IsEmpty()) {
      throw CHostError(where + "the page " + QuotedText(page.name->ToUtf8()) + " of " + structureFile + " has no url");
    }
    if (!fileByAddress_.try_emplace(*address, PublishedAddressOf(page)).second) {
      throw CHostError(where + "another page is published for the address " + address->ToUtf8());
    }
  }
}

void CPageLinkRewriter::MapDerivedPages(const SiteDescription& site) {
  // Page files are distinct, and so are their addresses.
  for (const PageDescription& page : site.pages)
    fileByAddress_.emplace(DerivedPageAddress(page), PublishedAddressOf(page));
}

CString CPageLinkRewriter::Rewrite(const CString& address) const {
  if (IsFileLink(address)) return AbsoluteFileLink(address, siteFolder_);
  if (std::optional<CString> published = PublishedPageAddress(address)) return *published;
  // The item dialog stores a page's address as the site structure writes it, references and
  // all ("./q&amp;a.html" for "./q&a.html").
  if (address.Find(u'&') >= 0) {
    if (std::optional<CString> published = PublishedPageAddress(DecodeXmlReferences(address))) return *published;
  }
  return address;
}

std::optional<CString> CPageLinkRewriter::PublishedPageAddress(const CString& address) const {
  const int hash = address.Find(u'#');
  const auto found = fileByAddress_.find(hash < 0 ? address : address.Left(hash));
  if (found == fileByAddress_.end()) return std::nullopt;
  return hash < 0 ? found->second : found->second + address.Mid(hash);
}
