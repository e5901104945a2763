#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "framework/CLinkedFileCopies.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Content(const CString& file) {
  std::string bytes;
  return ReadFileBytes(file, bytes) ? bytes : "(unreadable)";
}

// Far enough back that the file's stamp is settled.
void MakeOld(const CString& file) {
  fs::last_write_time(ToPath(file), fs::file_time_type::clock::now() - std::chrono::hours(1));
}

struct CopyCase {
  const char* what;
  // The source's stamp is settled before the first copy: the second may trust it.
  bool sourceOld;
  // Done between the first copy and the second.
  std::function<void(const TemporaryFolder&, const CString& destination)> change;
  std::string expected;
  // The destination is still the file of the first copy, not written again.
  bool kept;
};

}  // namespace

TEST(LinkedFileCopiesTest, CopiesAgainOnlyWhatChanged) {
  const auto nothing = [](const TemporaryFolder&, const CString&) {};
  const CopyCase cases[] = {
      {"nothing changed since an old file was copied", true, nothing, "report", true},
      {"nothing changed since a new file was copied", false, nothing, "report", true},
      // As on a file system whose clock steps coarser than the time between the two writes.
      {"the source changed at once, keeping its size and time", false,
       [](const TemporaryFolder& t, const CString&) {
         const fs::file_time_type time = fs::last_write_time(t.Path() / "report.pdf");
         t.Write("report.pdf", "REPORT");
         fs::last_write_time(t.Path() / "report.pdf", time);
       },
       "REPORT", false},
      {"an old source grew", true,
       [](const TemporaryFolder& t, const CString&) { t.Write("report.pdf", "report, 2nd"); }, "report, 2nd", false},
      {"the copy was removed", true, [](const TemporaryFolder&, const CString& copy) { fs::remove(ToPath(copy)); },
       "report", false},
      {"the copy was changed by someone else", true,
       [](const TemporaryFolder& t, const CString&) { t.Write("out/report.pdf", "changed!"); }, "report", false},
      {"the copy was touched but holds the same bytes", true,
       [](const TemporaryFolder&, const CString& copy) { MakeOld(copy); }, "report", true},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TemporaryFolder temporary("zv-copies");
    CLinkedFileCopies copies;
    const CString source = temporary.Write("report.pdf", "report");
    if (c.sourceOld) MakeOld(source);
    const CString destination = temporary.PathOf("out/report.pdf");
    temporary.AddFolder("out");
    ASSERT_TRUE(copies.Copy(source, destination));
    EXPECT_EQ(Content(destination), "report");
    // A second name of the first copy's file, which a copy made again would no longer be.
    fs::create_hard_link(ToPath(destination), temporary.Path() / "first-copy");
    c.change(temporary, destination);
    ASSERT_TRUE(copies.Copy(source, destination));
    EXPECT_EQ(Content(destination), c.expected);
    EXPECT_EQ(fs::exists(ToPath(destination)) && fs::equivalent(temporary.Path() / "first-copy", ToPath(destination)),
              c.kept);
  }
}

TEST(LinkedFileCopiesTest, KeepsADestinationThatHoldsTheSameBytesAlready) {
  const TemporaryFolder temporary("zv-copies");
  const CString source = temporary.Write("guide.pdf", "guide");
  // Copied by another process publishing the same site.
  const CString destination = temporary.Write("out/guide.pdf", "guide");
  fs::create_hard_link(ToPath(destination), temporary.Path() / "theirs");
  CLinkedFileCopies copies;
  ASSERT_TRUE(copies.Copy(source, destination));
  EXPECT_TRUE(fs::equivalent(temporary.Path() / "theirs", ToPath(destination)));

  const CString other = temporary.Write("out/other.pdf", "GUIDE");
  ASSERT_TRUE(copies.Copy(source, other));
  EXPECT_EQ(Content(other), "guide");
}

TEST(LinkedFileCopiesTest, OnlyRegularFilesAreCopied) {
  const TemporaryFolder temporary("zv-copies");
  temporary.AddFolder("folder.pdf");
  const CString destination = temporary.Write("out/a.pdf", "before");
  CLinkedFileCopies copies;
  EXPECT_FALSE(copies.Copy(temporary.PathOf("missing.pdf"), destination));
  EXPECT_FALSE(copies.Copy(temporary.PathOf("folder.pdf"), destination));
  EXPECT_EQ(Content(destination), "before");
}
