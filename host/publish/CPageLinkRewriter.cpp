#include "host/publish/CPageLinkRewriter.h"

#include "framework/LinkPaths.h"
#include "host/base/CharacterReferences.h"
#include "host/base/HostError.h"
#include "host/base/MessageText.h"
#include "platform/FileSystem.h"

namespace {

std::string PageField(std::size_t index) { return "pages[" + std::to_string(index) + "].name"; }

}  // namespace

CPageLinkRewriter::CPageLinkRewriter(const SiteDescription& site, const CSiteStructure& structure)
    : siteFolder_(site.siteFile.parent_path()) {
  for (std::size_t i = 0; i < site.pages.size(); ++i) {
    const PageDescription& page = site.pages[i];
    if (!page.name) continue;
    const std::string where = site.siteFile.string() + ": " + PageField(i) + ": ";
    const CString* address = structure.FindPageAddress(*page.name);
    if (address == nullptr) {
      throw CHostError(where + "no page named " + QuotedText(page.name->ToUtf8()) + " in " +
                       site.siteStructureFile.string());
    }
    if (address->IsEmpty()) {
      throw CHostError(where + "the page " + QuotedText(page.name->ToUtf8()) + " of " +
                       site.siteStructureFile.string() + " has no url");
    }
    if (!fileByAddress_.try_emplace(*address, CString::FromUtf8(page.file)).second) {
      throw CHostError(where + "another page is published for the address " + address->ToUtf8());
    }
  }
}

CString CPageLinkRewriter::Rewrite(const CString& address) const {
  if (IsFileLink(address)) return RewriteFileLink(address);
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

CString CPageLinkRewriter::RewriteFileLink(const CString& address) const {
  const CString path = LocalPathOfLink(address);
  if (path.IsEmpty() || ToPath(path).is_absolute()) return address;
  return CString(kFileLinkPrefix) + FromPath((siteFolder_ / ToPath(path)).lexically_normal());
}
