#pragma once
// An icon font library folder for one test, removed when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/CString.h"

class TemporaryIconLibrary {
 public:
  TemporaryIconLibrary() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("zv-icons-") + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~TemporaryIconLibrary() { std::filesystem::remove_all(folder_); }
  TemporaryIconLibrary(const TemporaryIconLibrary&) = delete;
  TemporaryIconLibrary& operator=(const TemporaryIconLibrary&) = delete;

  // A family folder holding the map file with the given JSON text.
  void AddMapFile(const std::string& family, const std::string& json) const {
    std::filesystem::create_directories(folder_ / family);
    std::ofstream(folder_ / family / "icons.json", std::ios::binary) << json;
  }
  // The folder as the host hands it over: with a trailing separator.
  CString Folder() const { return CString::FromUtf8((folder_ / "").string()); }

 private:
  std::filesystem::path folder_;
};
