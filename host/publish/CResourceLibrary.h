#pragma once
// The files that the host carries for the pages: the resource files that objects ask for
// (jQuery builds from the project's npm packages, the Font Awesome font with its class style
// sheet) and the web fonts of the site, referenced from every page that needs them. Which
// lines a page gets is decided here; the files themselves go through CResourceFiles.

#include <string>
#include <string_view>
#include <vector>

#include "host/publish/CResourceFiles.h"
#include "host/site/SiteDescription.h"
#include "platform/CStringArray.h"

struct HeadResources {
  CString styleSheets;  // <link> lines
  CString scripts;      // <script src> lines, deferred
};

class CResourceLibrary {
 public:
  CResourceLibrary(const SiteDescription& site, CResourceFiles& files) : site_(site), files_(files) {}

  // Whether a requested resource name is one that the host knows how to provide.
  static bool IsKnownResource(const CString& name);

  // Publishes what the page's resources need and answers the lines that reference them, in the
  // order requested; of several jQuery builds of the 1.x line only the newest. Throws
  // CHostError when a file cannot be found, read or written.
  HeadResources Include(const CStringArray& resources);
  // The line of the script that gives keyboard and screen-reader access to the page's menus.
  CString IncludeMenuAccess(const std::vector<std::string>& menuIds);
  // The address of the site's icon for the pages' icon link.
  std::string IncludeSiteIcon();
  // @font-face rules for the requested fonts that the site carries as web fonts; any other
  // font is left to the browser.
  CString IncludeFonts(const CStringArray& fonts);

 private:
  const SiteDescription& site_;
  CResourceFiles& files_;
};
