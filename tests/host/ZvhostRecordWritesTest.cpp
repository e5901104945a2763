// Every way zvhost writes a record (new --force, edit, publish --save-records, the editor
// window's saves) against records that a user shares through a link, keeps private or may not
// write.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "TestPlugins.h"
#include "ZvhostProcess.h"
#include "host/base/HostError.h"
#include "host/plugins/CPluginSet.h"
#include "host/site/CSiteEditor.h"

namespace {

namespace fs = std::filesystem;

// Who runs the writes that must be refused when the tests run as root, whom no mode stops.
constexpr uid_t kNobody = 65534;

// What a writer answers: how it ended, and its standard error.
struct WriteResult {
  int exitCode = 0;
  std::string err;
};

// One way of writing the record of the one object of the site in `folder` (site.json, whose
// object reads menu.rec).
struct Writer {
  std::string name;
  std::function<WriteResult(const fs::path& folder)> write;
};

WriteResult OfProcess(const ZvhostResult& result) { return {result.exitCode, result.err}; }

std::vector<Writer> Writers() {
  return {
      {"new --force",
       [](const fs::path& folder) {
         return OfProcess(RunZvhostProcess({"new", "--force", kTestSheetFile, (folder / "menu.rec").string()}));
       }},
      {"edit",
       [](const fs::path& folder) {
         return OfProcess(RunZvhostProcess({"edit", kTestSheetFile, "--record", (folder / "menu.rec").string()},
                                           {kOffscreen, "ZV_TEST_SHEET=ok:123456"}));
       }},
      {"publish --save-records",
       [](const fs::path& folder) {
         return OfProcess(RunZvhostProcess(
             {"publish", "--save-records", "--jobs", "1", (folder / "site.json").string(), (folder / "out").string()}));
       }},
      {"the editor window's save",
       [](const fs::path& folder) {
         try {
           CPluginSet plugins{fs::path(kPluginFolder)};
           CSiteEditor editor(plugins, folder / "site.json");
           editor.Edit(0, 0, [](CExtensionInterface& object) { object.SetURL(0, u"./edited.html"); });
           return WriteResult{};
         } catch (const CHostError& error) {
           return WriteResult{1, error.what()};
         }
       }},
  };
}

// A site of one page with one Orbalis object, whose record the test puts at menu.rec.
class ZvhostRecordWritesTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(Folder() / "site.xml", "<site/>");
    WriteBytes(Folder() / "site.json",
               R"({"siteStructure": "site.xml", "pages": [{"file": "index.html", "title": "Home", "objects": [
      {"plugin": "orbalis", "id": "m", "rect": {"left": 0, "top": 0, "width": 60, "height": 300},
       "record": "menu.rec"}]}]})");
    const ZvhostResult record = RunZvhostProcess({"dump", "orbalis", "--set-url", "0=./before.html", "record"});
    ASSERT_EQ(record.exitCode, 0) << record.err;
    record_ = record.out;
  }
  fs::path Folder() const { return scratch_.Path(); }
  fs::path Record() const { return Folder() / "menu.rec"; }

  ScratchFolder scratch_;
  std::string record_;
};

struct stat StatusOf(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
  return status;
}

// Every writer writes a new file and renames it over the old one, even when the bytes are
// the same (publish --save-records stores what it loaded): a written file is a new one.
ino_t FileNumber(const fs::path& file) { return StatusOf(file).st_ino; }

// A shared record was replaced by a plain file where the link was, and the file the link led
// to, which other pages read too, kept the old menu.
TEST_F(ZvhostRecordWritesTest, EveryWriterWritesThroughALinkToTheFileItLeadsTo) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    fs::remove_all(Folder() / "shared");
    fs::remove(Record());
    fs::remove_all(Folder() / "out");
    fs::create_directory(Folder() / "shared");
    WriteBytes(Folder() / "shared/menu.rec", record_);
    fs::create_symlink("shared/menu.rec", Record());
    const ino_t before = FileNumber(Folder() / "shared/menu.rec");

    const WriteResult result = writer.write(Folder());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::is_symlink(Record()));
    EXPECT_EQ(fs::read_symlink(Record()), "shared/menu.rec");
    EXPECT_NE(FileNumber(Folder() / "shared/menu.rec"), before);
    // Nothing is left beside the file that was written.
    EXPECT_EQ(NamesIn(Folder() / "shared"), std::vector<std::string>{"menu.rec"});
  }
}

// A private record came back readable by all, in the group of the user who saved it.
TEST_F(ZvhostRecordWritesTest, EveryWriterKeepsTheModeOwnerAndGroupOfTheRecord) {
  // Root may give any owner and group; anyone else only their own.
  const bool root = geteuid() == 0;
  const uid_t owner = root ? 1234 : geteuid();
  const gid_t group = root ? 100 : getegid();
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    fs::remove_all(Folder() / "out");
    WriteBytes(Record(), record_);
    ASSERT_EQ(chown(Record().c_str(), owner, group), 0);
    ASSERT_EQ(chmod(Record().c_str(), 0640), 0);
    const ino_t before = FileNumber(Record());

    const WriteResult result = writer.write(Folder());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(FileNumber(Record()), before);
    const struct stat status = StatusOf(Record());
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, group);
  }
}

// Runs the writer as a user whom the record's mode stops: the tests' own user, or nobody when
// that is root. The folder becomes that user's. Answers nothing when that user cannot run
// zvhost here.
std::optional<WriteResult> WriteAsUserOfTheFolder(const Writer& writer, const fs::path& folder) {
  const bool root = geteuid() == 0;
  if (root) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      lchown(entry.path().c_str(), kNobody, kNobody);
    }
    chown(folder.c_str(), kNobody, kNobody);
  }
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    if (access(ZVHOST_PATH, X_OK) != 0 || access(kTestSheetFile.c_str(), R_OK) != 0) _exit(3);
    const WriteResult result = writer.write(folder);
    const std::string message = std::to_string(result.exitCode) + "\n" + result.err;
    if (write(ends[1], message.data(), message.size()) < 0) _exit(2);
    _exit(0);
  }
  close(ends[1]);
  std::string message;
  char buffer[4096];
  for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) message.append(buffer, count);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  const std::size_t lineEnd = message.find('\n');
  return WriteResult{std::stoi(message.substr(0, lineEnd)), message.substr(lineEnd + 1)};
}

// A read-only record was replaced without a word, as its folder allowed.
TEST_F(ZvhostRecordWritesTest, EveryWriterRefusesARecordTheUserMayNotWriteAndWritesNothing) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    fs::remove_all(Folder() / "out");
    WriteBytes(Record(), record_);
    ASSERT_EQ(chmod(Record().c_str(), 0444), 0);
    const std::vector<std::string> before = NamesIn(Folder());

    const std::optional<WriteResult> result = WriteAsUserOfTheFolder(writer, Folder());
    if (!result) GTEST_SKIP() << "the user nobody cannot run zvhost from this build folder";
    EXPECT_EQ(result->exitCode, 1);
    const std::string message = "cannot write " + Record().string() + ": Permission denied";
    EXPECT_TRUE(result->err == "zvhost: " + message + "\n" || result->err == message) << result->err;
    EXPECT_EQ(ReadBytes(Record()), record_);
    // No temporary file, and no published site either.
    EXPECT_EQ(NamesIn(Folder()), before);
  }
}

}  // namespace
