#pragma once
// A new, empty folder under the system's temporary folder that no other test or test run
// shares, filled with files and sub-folders as a test needs and removed when the test ends.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/CString.h"
#include "platform/FileSystem.h"

class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder for " + prefix);
    root_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return root_; }

  // Writes the bytes as the file at relativePath, making its folders; answers its path.
  CString Write(const std::string& relativePath, const std::string& bytes) const {
    const std::filesystem::path path = root_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return FromPath(path);
  }
  void AddFolder(const std::string& relativePath) const { std::filesystem::create_directories(root_ / relativePath); }
  void CopyIn(const std::filesystem::path& source, const std::string& relativePath) const {
    const std::filesystem::path path = root_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
  }
  void Remove(const std::string& relativePath) const { std::filesystem::remove_all(root_ / relativePath); }

  // A folder inside, as the host hands folders over: with a trailing separator.
  CString Folder(const std::string& relativePath = {}) const { return FromPath((root_ / relativePath) / ""); }
  CString PathOf(const std::string& relativePath) const { return FromPath(root_ / relativePath); }

 private:
  std::filesystem::path root_;
};
