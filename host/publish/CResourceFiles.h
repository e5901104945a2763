#pragma once
// Where the resource files that pages ask for are put: the jQuery builds, the Font Awesome font
// with its class style sheet, the menus' access script, the site's web fonts and icon. Each
// call names one file (or set) a page needs; what the file is called in the output is fixed by
// the call.

#include <filesystem>
#include <string>

#include "host/publish/resources/WebFontFile.h"

class CResourceFiles {
 public:
  virtual ~CResourceFiles() = default;

  // jQuery `version` from the project's npm packages, published as `name`.
  virtual void PublishJQuery(const std::string& name, const std::string& version) = 0;
  // The Font Awesome font, its WOFF2 and its class style sheet, rewritten for the two fonts.
  virtual void PublishFontAwesome() = 0;
  // The script that gives the page's menus keyboard and screen-reader access.
  virtual void PublishMenuAccessScript() = 0;
  // A file of the site (the site's icon), published under its file name.
  virtual void PublishSiteFile(const std::filesystem::path& file) = 0;
  // A caption font of the site, published as `published` once the characters of every page
  // are known (a subset holds them all).
  virtual void PublishCaptionFont(const std::filesystem::path& font, const WebFontFile& published) = 0;
};
