#pragma once
// A new, empty folder under the system's temporary folder that no other test or test run
// shares, filled with files and sub-folders as a test needs and removed with everything in it
// when the object goes.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/CString.h"

class TemporaryFolder {
 public:
  // The folder's name starts with prefix, so that one left behind says whose it was.
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return root_; }

  // Writes the bytes as the file at relativePath, making its folders; answers its path.
  CString Write(const std::string& relativePath, std::string_view bytes) const;
  void AddFolder(const std::string& relativePath) const;
  void CopyIn(const std::filesystem::path& source, const std::string& relativePath) const;
  void Remove(const std::string& relativePath) const;

  // A folder inside, as the host hands folders over: with a trailing separator.
  CString Folder(const std::string& relativePath = {}) const;
  CString PathOf(const std::string& relativePath) const;

 private:
  std::filesystem::path root_;
};
