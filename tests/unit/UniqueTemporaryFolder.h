#pragma once
// A new, empty folder under the system's temporary folder that no other test or test run
// shares, named after the prefix.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

inline std::filesystem::path MakeUniqueTemporaryFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder for " + prefix);
  return pattern;
}
