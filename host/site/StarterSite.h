#pragma once
// The files of a new site, as `zvhost init` and the editor's New Site write them: the site file,
// one page with its content, the record of an Orbalis menu that links to the page, and assets/
// with the style sheet and the picture the page uses (host/site/starter/, built into zvhost).

#include <span>
#include <string_view>

struct EmbeddedFile {
  std::string_view path;  // inside the site's folder, "/"-separated
  std::string_view bytes;
};

// The site file first.
std::span<const EmbeddedFile> StarterSiteFiles();
