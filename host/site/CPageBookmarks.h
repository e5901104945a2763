#pragma once
// The bookmarks of a site's pages for the derived site structure: the ids of each page's
// content, read from its content file once and again only when the file has changed since
// (another size, modification time or file), so that opening a sheet on a site of thousands
// of pages reads none of their contents again.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/site/SiteDescription.h"
#include "platform/FileSystem.h"

class CPageBookmarks {
 public:
  // The page's ids in the order of its content, each once and each writable as an attribute
  // of the structure's XML; none when it has no content file or it cannot be read.
  const std::vector<std::string>& Of(const PageDescription& page);

 private:
  struct Entry {
    FileStamp stamp;
    std::vector<std::string> ids;
  };

  std::map<std::filesystem::path, Entry> entries_;
  const std::vector<std::string> none_{};
};
