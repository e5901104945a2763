#pragma once
// A scratch folder for one icon test: font library layouts made of files and sub-folders,
// removed when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/CString.h"

class IconTestFolder {
 public:
  IconTestFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            (std::string("zv-icon-tests-") + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~IconTestFolder() { std::filesystem::remove_all(root_); }
  IconTestFolder(const IconTestFolder&) = delete;
  IconTestFolder& operator=(const IconTestFolder&) = delete;

  void AddFile(const std::string& relativePath, const std::string& content) const {
    const std::filesystem::path path = root_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  void AddFolder(const std::string& relativePath) const { std::filesystem::create_directories(root_ / relativePath); }
  void CopyIn(const std::filesystem::path& source, const std::string& relativePath) const {
    const std::filesystem::path path = root_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
  }
  void Remove(const std::string& relativePath) const { std::filesystem::remove_all(root_ / relativePath); }

  // The folder as the host hands it over: with a trailing separator.
  CString Folder() const { return CString::FromUtf8((root_ / "").string()); }
  CString PathOf(const std::string& relativePath) const { return CString::FromUtf8((root_ / relativePath).string()); }

 private:
  std::filesystem::path root_;
};

// The font of the Debian package fonts-font-awesome.
inline const std::filesystem::path kFontAwesomeFontFile = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
inline CString FontAwesomeFolder() { return CString::FromUtf8((kFontAwesomeFontFile.parent_path() / "").string()); }
