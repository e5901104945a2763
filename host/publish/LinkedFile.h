#pragma once
// A local file that a menu links to, as its plug-in copies it into the page's folder.

#include <filesystem>
#include <string>

struct LinkedFile {
  // Inside the page's folder: "files/report.pdf".
  std::string path;
  std::filesystem::path source;
  // For messages: the file, the link and the object.
  std::string description;
};
