/*
 * Checks how a folder is listed by suffix, on a small fixture folder with matching and
 * near-matching names. A folder matches by its name just as a file does, and is told apart by a
 * flag.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/TemporaryFolder.h"

namespace {

class FolderEntriesTest : public ::testing::Test {
 protected:
  FolderEntriesTest() {
    folder_.AddFolder("sub.json");
    // "c.jsonx" has the suffix but not at its end, and "json" lacks the dot, so neither may be
    // listed.
    for (const char* file : {"a.json", "B.JSON", "c.jsonx", "json"}) folder_.Write(file, "{}");
  }

  CString Folder() const { return folder_.Folder(); }
  const TemporaryFolder folder_{"zv-folder-entries"};
};

TEST_F(FolderEntriesTest, ListsEntriesEndingWithTheSuffixInAnyCaseWithFolders) {
  std::vector<FolderEntry> entries = ListFolderEntries(Folder(), u".json");
  // Sorting makes the checks independent of the order in which the file system returns entries;
  // "B.JSON" comes before "a.json" because capitals sort lower.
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
  // A path that treats a file as a folder gives an empty list, as a missing folder does.
  EXPECT_TRUE(ListFolderEntries(Folder() + u"a.json/", u"").empty());
}

}  // namespace
