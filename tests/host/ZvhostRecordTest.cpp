/*
 * Runs the zvhost program itself and checks how its new and dump commands write, read and refuse a
 * plug-in's record. Most tests take a good record from new, hand it to dump whole, cut short or
 * lengthened, and compare exit code, standard output and standard error. Exit code 3 stands for a
 * malformed record, 1 for a file that cannot be read, written or replaced. The plug-in's name is
 * the test parameter, so each test runs once for each plug-in named at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ScratchFolder.h"
#include "TestPlugins.h"
#include "ZvhostProcess.h"

namespace {

namespace fs = std::filesystem;

class ZvhostRecordTest : public testing::TestWithParam<std::string> {
 protected:
  // The record that zvhost new writes for a new object of the plug-in.
  std::string NewRecord() {
    // The name is fixed and new is run without --force, so a second call in the same test would be
    // refused unless the file was removed in between.
    const std::string file = folder_ / "new.rec";
    // These checks are EXPECT and not ASSERT because ASSERT returns without a value, which a
    // function that returns a string cannot do.
    const ZvhostResult result = RunZvhostProcess({"new", GetParam(), file});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    return ReadBytes(file);
  }

  ZvhostResult DumpRecordOf(const std::string& record) {
    const std::string file = folder_ / "given.rec";
    WriteBytes(file, record);
    return RunZvhostProcess({"dump", GetParam(), "--record", file, "record"});
  }

  ScratchFolder folder_;
};

void ExpectOneLineMalformedRecordReport(const ZvhostResult& result) {
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(result.err.starts_with("zvhost: malformed record: ")) << result.err;
  EXPECT_TRUE(result.err.ends_with("\n")) << result.err;
  // Together with the check above, a single newline that is also the last character means the
  // report is exactly one line.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  // The report must be longer than the bare prefix and its newline, so a reason has to be given.
  EXPECT_GT(result.err.size(), std::string("zvhost: malformed record: \n").size());
}

}  // namespace

TEST_P(ZvhostRecordTest, LoadsAndStoresTheRecordOfANewObjectUnchanged) {
  const std::string record = NewRecord();
  // Without this stop, an empty record and an empty output would compare as equal below.
  ASSERT_FALSE(record.empty());
  const ZvhostResult result = DumpRecordOf(record);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, record);
  EXPECT_EQ(result.err, "");
}

TEST_P(ZvhostRecordTest, DumpsTheSameRecordForANewObjectAsNewWrites) {
  const ZvhostResult result = RunZvhostProcess({"dump", GetParam(), "record"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, NewRecord());
}

// The plug-in reads the record, so a record that ends early fails inside the plug-in and
// its exception crosses into zvhost.
TEST_P(ZvhostRecordTest, ReportsARecordThatEndsEarlyInOneLine) {
  const std::string record = NewRecord();
  // The cuts leave nothing, three bytes, half, and all but the last byte. The literals are spelled
  // as size_t because a braced list in a range for needs one common type.
  for (const std::size_t length : {std::size_t{0}, std::size_t{3}, record.size() / 2, record.size() - 1}) {
    SCOPED_TRACE(length);
    ExpectOneLineMalformedRecordReport(DumpRecordOf(record.substr(0, length)));
  }
}

TEST_P(ZvhostRecordTest, ReportsBytesLeftOverAfterTheRecord) {
  const ZvhostResult result = DumpRecordOf(NewRecord() + "xyz");
  ExpectOneLineMalformedRecordReport(result);
  EXPECT_EQ(result.err, "zvhost: malformed record: unread bytes after the end of the record: 3\n");
}

TEST_P(ZvhostRecordTest, ReportsAMissingRecordFileAsAFailureNotAMalformedRecord) {
  const std::string file = folder_ / "missing.rec";
  const ZvhostResult result = RunZvhostProcess({"dump", GetParam(), "--record", file, "html"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "zvhost: cannot read " + file + ": no such file\n");
}

TEST_P(ZvhostRecordTest, ReportsARecordFileThatCannotBeWritten) {
  const std::string file = folder_ / "no-such-folder/new.rec";
  const ZvhostResult result = RunZvhostProcess({"new", GetParam(), file});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "zvhost: cannot write " + file + ": no file can be made in " + (folder_ / "no-such-folder") +
                            ": No such file or directory\n");
}

// What stands at FILE may be a menu someone edited: new leaves it, and what it links to, as it
// is unless told to replace it.
TEST_P(ZvhostRecordTest, NewReplacesAFileThatIsThereOnlyWithForce) {
  // Taken before the loop, which empties the folder and new.rec with it.
  const std::string record = NewRecord();
  const std::string edited = "an edited menu";
  const std::string file = folder_ / "menu.rec";
  const std::string target = folder_ / "shared.rec";
  const std::vector<std::pair<std::string, std::function<void()>>> standing = {
      {"a file", [&] { WriteBytes(file, edited); }},
      {"a link to a file",
       [&] {
         WriteBytes(target, edited);
         fs::create_symlink(target, file);
       }},
      {"a link to nothing", [&] { fs::create_symlink(folder_ / "missing.rec", file); }},
  };
  for (const auto& [what, make] : standing) {
    SCOPED_TRACE(what);
    // Each case starts from an empty folder, since create_symlink fails where a name is taken.
    // Removing a link leaves its target alone, so both entries are removed in their own right.
    for (const fs::path& entry : fs::directory_iterator(folder_.Path())) fs::remove(entry);
    make();
    const std::vector<std::string> before = NamesIn(folder_.Path());
    const bool link = fs::is_symlink(file);

    const ZvhostResult kept = RunZvhostProcess({"new", GetParam(), file});
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_EQ(kept.out, "");
    EXPECT_EQ(kept.err, "zvhost: " + file + " exists already; give --force to replace it\n");
    EXPECT_EQ(NamesIn(folder_.Path()), before);  // no temporary file left either
    // exists follows links, so it is false for the link to nothing, where there are no bytes to
    // compare; is_symlink below looks at the link itself.
    if (fs::exists(file)) {
      EXPECT_EQ(ReadBytes(file), edited);
    }
    EXPECT_EQ(fs::is_symlink(file), link);

    const ZvhostResult replaced = RunZvhostProcess({"new", "--force", GetParam(), file});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_EQ(replaced.err, "");
    EXPECT_EQ(ReadBytes(file), record);
  }
}

INSTANTIATE_TEST_SUITE_P(BothPlugins, ZvhostRecordTest, testing::Values("orbalis", "varneth"));
