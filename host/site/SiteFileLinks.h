#pragma once
// The two forms of a link to a local file of a site: relative to the site's folder
// ("file://files/guide.pdf"), which keeps working when the folder moves, and absolute
// ("file:///home/me/site/files/guide.pdf"). Publishing takes both alike; an editor stores
// the relative one for a file inside the site's folder.

#include <filesystem>

#include "platform/CString.h"

// The link as a site stores it: relative to the site's folder when its file lies inside it;
// any other link as it is.
CString StoredFileLink(const CString& address, const std::filesystem::path& siteFolder);
// The link with the absolute path of its file, as the plug-ins copy it: a relative path is
// taken from the site's folder; any other link as it is.
CString AbsoluteFileLink(const CString& address, const std::filesystem::path& siteFolder);
