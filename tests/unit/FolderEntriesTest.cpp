#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "UniqueTemporaryFolder.h"

namespace {

class FolderEntriesTest : public ::testing::Test {
 protected:
  FolderEntriesTest() {
    std::filesystem::create_directories(root_ / "sub.json");
    std::ofstream(root_ / "a.json") << "{}";
    std::ofstream(root_ / "B.JSON") << "{}";
    std::ofstream(root_ / "c.jsonx") << "{}";
    std::ofstream(root_ / "json") << "{}";
  }
  ~FolderEntriesTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  CString Folder() const { return CString::FromUtf8((root_ / "").string()); }
  const std::filesystem::path root_ = MakeUniqueTemporaryFolder("zv-folder-entries");
};

TEST_F(FolderEntriesTest, ListsEntriesEndingWithTheSuffixInAnyCaseWithFolders) {
  std::vector<FolderEntry> entries = ListFolderEntries(Folder(), u".json");
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.path < b.path; });
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].path, Folder() + u"B.JSON");
  EXPECT_FALSE(entries[0].isFolder);
  EXPECT_EQ(entries[1].path, Folder() + u"a.json");
  EXPECT_EQ(entries[2].path, Folder() + u"sub.json");
  EXPECT_TRUE(entries[2].isFolder);
}

TEST_F(FolderEntriesTest, MissingFolderHasNoEntries) {
  EXPECT_TRUE(ListFolderEntries(Folder() + u"missing/", u".json").empty());
  EXPECT_TRUE(ListFolderEntries(Folder() + u"a.json/", u"").empty());
}

}  // namespace
