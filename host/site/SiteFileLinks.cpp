/*
 * Turns file links from absolute to relative and back, passing on unchanged whatever is not a file
 * link or already has the form wanted.
 */
#include "host/site/SiteFileLinks.h"

#include <optional>

#include "framework/LinkPaths.h"
#include "host/site/SitePaths.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

CString StoredFileLink(const CString& address, const fs::path& siteFolder) {
  if (!IsFileLink(address)) return address;
  const fs::path file = ToPath(LocalPathOfLink(address));
  if (!file.is_absolute()) return address;
  const std::optional<fs::path> inside = PathInside(file, siteFolder);
  // A link to the site's folder itself has no relative form beyond ".", so it stays absolute.
  if (!inside || *inside == ".") return address;
  return CString(kFileLinkPrefix) + FromPath(*inside);
}

CString AbsoluteFileLink(const CString& address, const fs::path& siteFolder) {
  if (!IsFileLink(address)) return address;
  const CString path = LocalPathOfLink(address);
  if (path.IsEmpty() || ToPath(path).is_absolute()) return address;
  // From /home/me/site, "files/../a.pdf" becomes /home/me/site/a.pdf.
  return CString(kFileLinkPrefix) + FromPath((fs::absolute(siteFolder) / ToPath(path)).lexically_normal());
}
