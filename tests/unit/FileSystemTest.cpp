/*
 * Exercises reading, replacing and stamping files on a real disk, inside a temporary folder made
 * for each test. Stamps are snapshots: a test that changes a file has to take a new one to see the
 * change. The stamp tests set modification times explicitly where the outcome depends on age,
 * instead of waiting for time to pass.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tests/support/FolderContents.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;

TEST(FileSystemTest, ReadsTheWholeFileWhateverItsSize) {
  const TemporaryFolder temporary("zv-files");
  // The explicit length keeps the bytes after the embedded zero, where a plain literal would end
  // at "a". The line ending and the 0xFF byte show that nothing is translated or decoded.
  const std::string binary("a\0b\r\n\xFF", 6);
  for (const std::string& content : {std::string(), std::string("x"), binary, std::string(300000, 'z') + binary}) {
    const CString file = temporary.Write("file", content);
    // Old content in the output string must be replaced, not appended to, and an empty file must
    // clear it.
    std::string bytes = "left from before";
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    EXPECT_EQ(bytes, content) << content.size() << " bytes";
  }
  std::string bytes;
  EXPECT_FALSE(ReadFileBytes(temporary.PathOf("missing"), bytes));
}

TEST(FileSystemTest, CopiesReplaceTheDestinationAndLeaveNothingElseBehind) {
  const TemporaryFolder temporary("zv-files");
  const CString source = temporary.Write("source.pdf", "new");
  // The old content is longer than the new, so a copy that overwrote without shortening would
  // leave a tail behind.
  const CString destination = temporary.Write("out/report.pdf", "old and longer");
  ASSERT_TRUE(CopyFileReplacing(source, destination));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(destination, bytes));
  EXPECT_EQ(bytes, "new");

  // A copy that cannot take the destination's place fails and leaves no half copy.
  temporary.AddFolder("out/folder.pdf");
  EXPECT_FALSE(CopyFileReplacing(source, temporary.PathOf("out/folder.pdf")));
  EXPECT_FALSE(CopyFileReplacing(temporary.PathOf("missing.pdf"), destination));
  // Neither failed copy leaves a further name in the folder, and the report from the first copy is
  // still there.
  EXPECT_EQ(NamesIn(temporary.Path() / "out"), (std::vector<std::string>{"folder.pdf", "report.pdf"}));
}

TEST(FileSystemTest, StampsTellFilesFromFolders) {
  const TemporaryFolder temporary("zv-files");
  const CString file = temporary.Write("file", "12345");
  temporary.AddFolder("folder");
  const std::optional<FileStamp> stamp = RegularFileStamp(file);
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->size, 5u);
  EXPECT_FALSE(RegularFileStamp(temporary.PathOf("folder")));
  EXPECT_FALSE(RegularFileStamp(temporary.PathOf("missing")));
  EXPECT_TRUE(FolderStamp(temporary.PathOf("folder")));
  EXPECT_FALSE(FolderStamp(file));

  // Just written, a file may change again within the same step of its time.
  EXPECT_FALSE(IsSettled(*stamp));
  // Moving the time back three seconds makes the file old enough to count as settled without a
  // sleep. The stamp taken earlier still holds the old time, so the next line takes a new one.
  fs::last_write_time(temporary.Path() / "file", fs::file_time_type::clock::now() - std::chrono::seconds(3));
  EXPECT_TRUE(IsSettled(*RegularFileStamp(file)));
  EXPECT_EQ(RegularFileStamp(file)->modified, fs::last_write_time(temporary.Path() / "file"));
}

TEST(FileSystemTest, AnotherFileRenamedOverAFileChangesItsStamp) {
  const TemporaryFolder temporary("zv-files");
  const CString file = temporary.Write("file", "12345");
  temporary.Write("other", "54321");
  // Both files get the same size and the same time, so neither can tell them apart after the
  // rename. The stamps must still differ, which means that equality has to take in more than size
  // and time; otherwise a swapped file would pass as unchanged.
  const fs::file_time_type time = fs::file_time_type::clock::now() - std::chrono::seconds(10);
  fs::last_write_time(temporary.Path() / "file", time);
  fs::last_write_time(temporary.Path() / "other", time);
  const std::optional<FileStamp> before = RegularFileStamp(file);
  fs::rename(temporary.Path() / "other", temporary.Path() / "file");
  const std::optional<FileStamp> after = RegularFileStamp(file);
  ASSERT_TRUE(before && after);
  EXPECT_EQ(before->size, after->size);
  EXPECT_EQ(before->modified, after->modified);
  EXPECT_NE(*before, *after);
}
