#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TemporaryFolder.h"

class ScratchFolder : public TemporaryFolder {
 public:
  ScratchFolder() : TemporaryFolder("zvhost-test") {}

  // A path inside, as a command-line argument.
  std::string operator/(std::string_view name) const { return (Path() / name).string(); }
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// Every file under a folder with its bytes, by path inside the folder.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder);
// The names of what a folder holds, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);
