#pragma once
// The files one run writes into its output folder, by their path inside it, with what each
// one is: a page, a resource, a web font or a file that a menu links to. A path is given to
// one file only, so that nothing published is written over by another file of other content.

#include <filesystem>
#include <map>
#include <string>

class CPublishedFiles {
 public:
  struct Origin {
    // What the file is, for messages: "the page of pages[1]", "/usr/share/.../font.ttf".
    std::string description;
    // The file it is made from; empty for text the host writes itself (pages, the marker).
    std::filesystem::path source;
    // The bytes are exactly those of source, so another file with the same bytes may share it.
    bool copiedAsIs = false;
  };

  // Gives the path (relative, "/"-separated) to the file. True when the file is new and is to
  // be written; false when the same file, or one with the same bytes, has it already. Throws
  // CHostError naming both when another file has the path, or a folder of published files
  // stands there, or the path runs through a published file.
  bool Claim(const std::string& path, const Origin& origin);
  // Whether a file has the path.
  bool Holds(const std::string& path) const { return files_.contains(path); }
  // Whether the path is given to the file made from source.
  bool IsPublishedFrom(const std::string& path, const std::filesystem::path& source) const;

 private:
  bool IsSameFile(const Origin& published, const Origin& origin) const;

  std::map<std::string, Origin> files_;
  // Folders that hold published files, with the first file that needed each.
  std::map<std::string, std::string> folders_;
};
