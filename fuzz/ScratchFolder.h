#pragma once
// A folder of this fuzzing process for the targets that read files, removed when it ends.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "platform/CString.h"

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zv-fuzz-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr, "cannot make the scratch folder");
    root_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Writes the bytes as the file at relativePath, making its folders.
  void Write(const std::string& relativePath, const std::uint8_t* data, std::size_t size) const {
    const std::filesystem::path path = root_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(file.good(), "cannot write a scratch file");
  }
  // A folder inside, as the host hands folders over: with a trailing separator.
  CString Folder(const std::string& relativePath = {}) const {
    return CString::FromUtf8(((root_ / relativePath) / "").string());
  }

  // The one folder of the process; a static object, so that it goes when the process exits.
  static const ScratchFolder& Get() {
    static const ScratchFolder folder;
    return folder;
  }

 private:
  std::filesystem::path root_;
};
