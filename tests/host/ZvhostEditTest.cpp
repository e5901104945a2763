/*
 * Runs "zvhost edit" on a record in a scratch folder and checks what happens to the file. Most
 * tests load a test sheet whose behaviour is chosen by the ZV_TEST_SHEET variable, so no one has
 * to click. The fixture creates the record with "zvhost new" and keeps its original bytes; the
 * tests then compare bytes, modification time, exit code and messages, or load the record here to
 * read the saved fields.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include "ScratchFolder.h"
#include "TestPlugins.h"
#include "ZvhostProcess.h"
#include "orbalis/CZelvoraExtension.h"
#include "tests/support/RecordArchive.h"

namespace {

namespace fs = std::filesystem;


// Reads the record in this process, so a test sees what was really stored and not merely what
// zvhost reported.
std::unique_ptr<orbalis::CZelvoraExtension> LoadOrbalis(const fs::path& file) {
  auto object = std::make_unique<orbalis::CZelvoraExtension>();
  LoadRecordFile(*object, file);
  return object;
}

// A new Orbalis record, edited through the test plug-in's sheet, which the environment
// answers (tests/host/TestSheetModule.cpp).
class ZvhostEditTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test works on a record that was
    // never made.
    ASSERT_EQ(RunZvhostProcess({"new", "orbalis", Record()}).exitCode, 0);
    original_ = ReadBytes(Record());
  }
  std::string Record() const { return scratch_ / "menu.rec"; }
  // The answer "ok" confirms the sheet, "ok:" with six hex digits also sets a colour, "cancel"
  // dismisses it and "crash" aborts the process. The options follow the record on the command
  // line.
  ZvhostResult Edit(const std::string& answer, std::vector<std::string> options = {}) const {
    std::vector<std::string> arguments = {"edit", kTestSheetFile, "--record", Record()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return RunZvhostProcess(arguments, {kOffscreen, "ZV_TEST_SHEET=" + answer});
  }

  // The test framework builds a new fixture for each test, so each has its own folder and record.
  ScratchFolder scratch_;
  std::string original_;
};

TEST_F(ZvhostEditTest, WritesTheRecordBackWhenTheSheetEndsWithOkAndChangedIt) {
  const ZvhostResult result = Edit("ok:123456");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "saved record " + Record() + "\n");
  // The digits 123456 from the answer are read in pairs as red 12, green 34 and blue 56, all
  // hexadecimal.
  EXPECT_EQ(LoadOrbalis(Record())->backColor, RGB(0x12, 0x34, 0x56));
  // Nothing is left beside the record.
  EXPECT_EQ(NamesIn(scratch_.Path()), std::vector<std::string>{"menu.rec"});
}

TEST_F(ZvhostEditTest, LeavesTheRecordUntouchedWhenTheSheetIsCancelledOrTheProcessDiesWithTheSheetOpen) {
  struct Case {
    std::string answer;
    int exitCode;
  };
  // Taken before the edits, because equal bytes alone would not reveal a file that was rewritten
  // with the same content.
  const auto written = fs::last_write_time(Record());
  // A process ended by a signal is reported as 128 plus the signal number. SIGABRT is 6 on Linux,
  // which gives 134.
  for (const Case& c : {Case{"cancel", 0}, Case{"crash", 128 + SIGABRT}}) {
    const ZvhostResult result = Edit(c.answer);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.answer << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.answer;
    EXPECT_EQ(ReadBytes(Record()), original_) << c.answer;
    EXPECT_EQ(fs::last_write_time(Record()), written) << c.answer;
    EXPECT_EQ(NamesIn(scratch_.Path()), std::vector<std::string>{"menu.rec"}) << c.answer;
  }
}

TEST_F(ZvhostEditTest, HandsTheObjectTheBreakpointAndIconFontFoldersBeforeTheSheetOpens) {
  fs::create_directory(scratch_.Path() / "icons");
  fs::create_directory(scratch_.Path() / "fa");
  const ZvhostResult result =
      Edit("ok", {"--breakpoint", "2", "--font-library", scratch_ / "icons", "--font-awesome", scratch_ / "fa",
                  "--site-structure", std::string(ZV_FIXTURES_DIR) + "/site-structure/company-site.xml"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The test sheet stores what it was handed in the font name, so the saved record shows it. The
  // folders were given without a trailing separator and must arrive with one.
  EXPECT_EQ(LoadOrbalis(Record())->fontName.ToUtf8(),
            "breakpoint=2 library=" + (scratch_ / "icons/") + " awesome=" + (scratch_ / "fa/"));
}

TEST_F(ZvhostEditTest, ConfirmingAnUnchangedSheetLeavesTheFileAsItWas) {
  // The test sheet's OK writes what it was handed, so an unchanged OK needs that first.
  ASSERT_EQ(Edit("ok").exitCode, 0);
  const std::string first = ReadBytes(Record());
  const auto written = fs::last_write_time(Record());
  const ZvhostResult again = Edit("ok");
  EXPECT_EQ(again.exitCode, 0) << again.err;
  // Without a write there is no "saved record" line either.
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(ReadBytes(Record()), first);
  EXPECT_EQ(fs::last_write_time(Record()), written);
}

// Qt told of the runtime folder it makes when none is set, on every start of the sheet.
TEST_F(ZvhostEditTest, SaysNothingOfTheRuntimeFolderQtMakesWhenNoneIsSet) {
  // Calls zvhost directly because Edit has no place for a further environment entry.
  const ZvhostResult result = RunZvhostProcess({"edit", kTestSheetFile, "--record", Record()},
                                               {kOffscreen, "ZV_TEST_SHEET=cancel", "XDG_RUNTIME_DIR="});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err.find("XDG_RUNTIME_DIR"), std::string::npos) << result.err;
}

TEST_F(ZvhostEditTest, FailsWithOneLineWithoutADisplayOrWhenTheDisplayCannotBeOpened) {
  // kOffscreen is left out here, so zvhost finds no display to use. The real plug-in can be named,
  // since the command fails before a sheet opens.
  const ZvhostResult none = RunZvhostProcess({"edit", "orbalis", "--record", Record()});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.err, "zvhost: edit needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set\n");
  // No X server answers on this display number: a socket path that cannot exist.
  const ZvhostResult unreachable =
      RunZvhostProcess({"edit", "orbalis", "--record", Record()}, {"DISPLAY=" + (scratch_ / "no-server") + ":0"});
  EXPECT_EQ(unreachable.exitCode, 1);
  EXPECT_TRUE(unreachable.err.starts_with("zvhost: edit cannot open the display: ")) << unreachable.err;
  // The reason after the fixed beginning is not compared, so counting line feeds is what holds the
  // message to a single line.
  EXPECT_EQ(std::count(unreachable.err.begin(), unreachable.err.end(), '\n'), 1) << unreachable.err;
  const ZvhostResult gui = RunZvhostProcess({"gui"});
  EXPECT_EQ(gui.exitCode, 1);
  EXPECT_EQ(gui.err, "zvhost: gui needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set\n");
  EXPECT_EQ(ReadBytes(Record()), original_);
}

TEST_F(ZvhostEditTest, ReportsARecordThatCannotBeReadOrIsMalformedBeforeAnySheetOpens) {
  const ZvhostResult missing = RunZvhostProcess({"edit", "orbalis", "--record", scratch_ / "none.rec"}, {kOffscreen});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "zvhost: cannot read " + (scratch_ / "none.rec") + ": no such file\n");
  // Cuts the record to its first 40 bytes. A malformed record ends with exit code 3, whereas a
  // missing one ends with 1. The answer would set a new colour, so the unchanged bytes show that
  // nothing was saved.
  WriteBytes(Record(), original_.substr(0, 40));
  const ZvhostResult malformed = Edit("ok:FFFFFF");
  EXPECT_EQ(malformed.exitCode, 3);
  EXPECT_EQ(ReadBytes(Record()), original_.substr(0, 40));
}

}  // namespace
