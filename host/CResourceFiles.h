#pragma once
// Where the resource files that pages ask for are put: the jQuery builds, the Font Awesome font
// with its class style sheet, the menus' access script, the site's web fonts and icon. Each call names one file (or pair) a page
// needs; what the file is called in the output is fixed by the call.

#include <filesystem>
#include <string>

class CResourceFiles {
 public:
  virtual ~CResourceFiles() = default;

  // jQuery `version` from the project's npm packages, published as `name`.
  virtual void PublishJQuery(const std::string& name, const std::string& version) = 0;
  // The Font Awesome font and its class style sheet, rewritten for the one font file.
  virtual void PublishFontAwesome() = 0;
  // The script that gives the page's menus keyboard and screen-reader access.
  virtual void PublishMenuAccessScript() = 0;
  // A file of the site (a web font, the site's icon), published under its file name.
  virtual void PublishSiteFile(const std::filesystem::path& file) = 0;
};
