#pragma once
// The files that the host carries for the pages: the resource files that objects ask for
// (jQuery builds from the project's npm packages, the Font Awesome font with its class style
// sheet) and the web fonts of the site. Each file is copied into the output folder once and
// referenced from every page that needs it.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/CSiteDescription.h"
#include "platform/CStringArray.h"

struct HeadResources {
  CString styleSheets;  // <link> lines
  CString scripts;      // <script src> lines, deferred
};

class CResourceLibrary {
 public:
  CResourceLibrary(const SiteDescription& site, std::filesystem::path nodeModules, std::filesystem::path outputFolder);

  // Whether a requested resource name is one that the host knows how to provide.
  static bool IsKnownResource(const CString& name);

  // Copies what the page's resources need and answers the lines that reference them, in the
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
  CString IncludeJQuery(const std::string& name, const std::string& version);
  CString IncludeFontAwesome();
  void CopyIntoOutput(const std::filesystem::path& source, const std::string& name);
  void WriteIntoOutput(std::string_view content, const std::string& name, const std::filesystem::path& source);

  const SiteDescription& site_;
  std::filesystem::path nodeModules_;
  std::filesystem::path outputFolder_;
  // Output file name to the file it came from, so that two sources cannot claim one name.
  std::map<std::string, std::filesystem::path> written_;
};
