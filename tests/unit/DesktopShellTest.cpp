// Opening a file with the desktop's opener: what reaches the opener, what its answer becomes,
// and that none of its processes is left for the caller to collect.

#include "platform/DesktopShell.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

// Long enough for any opener that answers at once, on the busiest machine.
constexpr std::chrono::milliseconds kAnsweredAtOnce = 60s;

// The search path of the process, replaced for the life of the object.
class CSearchPath {
 public:
  explicit CSearchPath(const std::string& path) : saved_(Current()) { setenv("PATH", path.c_str(), 1); }
  ~CSearchPath() { setenv("PATH", saved_.c_str(), 1); }
  CSearchPath(const CSearchPath&) = delete;
  CSearchPath& operator=(const CSearchPath&) = delete;

  static std::string Current() {
    const char* path = getenv("PATH");
    return path ? path : "";
  }

 private:
  std::string saved_;
};

// Puts a stand-in for the desktop's opener first on the search path. It writes the arguments
// it was given, one a line, into "xdg-open.out" beside itself, then runs the script's end.
class CFakeOpener {
 public:
  explicit CFakeOpener(const std::string& end = "exit 0") {
    std::ofstream(Script()) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.part\"\n"
                               "mv \"$0.part\" \"$0.out\"\n"
                            << end << "\n";
    std::filesystem::permissions(Script(), std::filesystem::perms::owner_all);
  }
  CFakeOpener(const CFakeOpener&) = delete;
  CFakeOpener& operator=(const CFakeOpener&) = delete;

  std::filesystem::path Script() const { return folder_.Path() / "xdg-open"; }
  const std::filesystem::path& GetFolder() const { return folder_.Path(); }

  // The arguments of the opener's run, once it has written them; empty when it never ran.
  std::string WaitForArguments() const {
    const std::filesystem::path output = WaitForFile("xdg-open.out");
    std::ifstream file(output);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // The path of the file of that name beside the opener, once the opener has made it.
  std::filesystem::path WaitForFile(const std::string& name) const {
    const std::filesystem::path file = folder_.Path() / name;
    for (int attempt = 0; attempt < 1500 && !std::filesystem::exists(file); ++attempt) {
      std::this_thread::sleep_for(20ms);
    }
    return file;
  }

 private:
  const TemporaryFolder folder_{"zv-opener"};
  const CSearchPath searchPath_{folder_.Path().string() + ":" + CSearchPath::Current()};
};

// The end of a fake that runs until the test lets it go, and then says it has ended.
constexpr char kRunUntilReleased[] = "while [ ! -e \"$0.release\" ]; do sleep 0.02; done\n: > \"$0.ended\"";

// Whether this process has any child at all, running or ended and not collected.
bool HasChildren() {
  errno = 0;
  return !(waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
}

}  // namespace

TEST(DesktopShellTest, StartsTheOpenerWithThePathAsItsOnlyArgumentAndNoShell) {
  const CFakeOpener fake;
  const std::string path = (fake.GetFolder() / "a b;$(touch injected)'\"`x`.pdf").string();
  EXPECT_EQ(OpenWithDesktop(path, kAnsweredAtOnce), DesktopOpenResult::kOpened);
  EXPECT_EQ(fake.WaitForArguments(), path + "\n");
  EXPECT_FALSE(std::filesystem::exists(fake.GetFolder() / "injected"));
  EXPECT_FALSE(std::filesystem::exists("injected"));
}

TEST(DesktopShellTest, HandsARelativePathOverAbsoluteSoThatItIsNeverReadAsAnOption) {
  const CFakeOpener fake;
  OpenWithDesktop("-manual.pdf", kAnsweredAtOnce);
  EXPECT_EQ(fake.WaitForArguments(), (std::filesystem::current_path() / "-manual.pdf").string() + "\n");
}

TEST(DesktopShellTest, HandsAWebAddressOverAsItIsAndNothingElseThatIsNoFile) {
  const CFakeOpener fake;
  EXPECT_EQ(OpenAddressWithDesktop("http://127.0.0.1:8470/about.html", kAnsweredAtOnce), DesktopOpenResult::kOpened);
  EXPECT_EQ(fake.WaitForArguments(), "http://127.0.0.1:8470/about.html\n");
  for (const char* address : {"-http://x", "file:///etc/passwd", "javascript:alert(1)", ""}) {
    EXPECT_EQ(OpenAddressWithDesktop(address, kAnsweredAtOnce), DesktopOpenResult::kNotStarted) << address;
  }
}

TEST(DesktopShellTest, TellsWhatTheOpenerAnsweredAndLeavesNoProcessBehind) {
  const struct {
    const char* end;
    DesktopOpenResult result;
  } cases[] = {
      {"exit 0", DesktopOpenResult::kOpened},
      // The opener's own codes: no such file, no application for the kind, the action failed.
      {"exit 2", DesktopOpenResult::kFailed},
      {"exit 3", DesktopOpenResult::kFailed},
      {"exit 4", DesktopOpenResult::kFailed},
      {"kill -KILL $$", DesktopOpenResult::kFailed},
  };
  for (const auto& [end, result] : cases) {
    const CFakeOpener fake(end);
    EXPECT_EQ(OpenWithDesktop(fake.GetFolder() / "manual.pdf", kAnsweredAtOnce), result) << end;
    EXPECT_FALSE(HasChildren()) << end;
  }
}

TEST(DesktopShellTest, AnOpenerStillRunningWhenThePatienceEndsIsStartedAndRunsOnUncollected) {
  const CFakeOpener fake(kRunUntilReleased);
  EXPECT_EQ(OpenWithDesktop(fake.GetFolder() / "manual.pdf", 100ms), DesktopOpenResult::kStarted);
  EXPECT_FALSE(HasChildren());
  EXPECT_EQ(fake.WaitForArguments(), (fake.GetFolder() / "manual.pdf").string() + "\n");
  std::ofstream(fake.Script().string() + ".release");
  EXPECT_TRUE(std::filesystem::exists(fake.WaitForFile("xdg-open.ended")));
}

TEST(DesktopShellTest, WithoutAnOpenerThatCanRunNothingIsStarted) {
  const TemporaryFolder folder("zv-no-opener");
  {
    const CSearchPath path("/nonexistent-folder");
    EXPECT_EQ(OpenWithDesktop("/tmp/manual.pdf", kAnsweredAtOnce), DesktopOpenResult::kNotStarted);
  }
  {
    // Found on the search path but not allowed to run.
    folder.Write("readable/xdg-open", "#!/bin/sh\nexit 0\n");
    const CSearchPath path(folder.Path().string() + "/readable");
    EXPECT_EQ(OpenWithDesktop("/tmp/manual.pdf", kAnsweredAtOnce), DesktopOpenResult::kNotStarted);
  }
  {
    // Allowed to run, but no program the system can start.
    folder.Write("garbled/xdg-open", std::string("\x7f"
                                                 "ELF garbled",
                                                 12));
    std::filesystem::permissions(folder.Path() / "garbled/xdg-open", std::filesystem::perms::owner_all);
    const CSearchPath path(folder.Path().string() + "/garbled");
    EXPECT_EQ(OpenWithDesktop("/tmp/manual.pdf", kAnsweredAtOnce), DesktopOpenResult::kNotStarted);
    EXPECT_FALSE(HasChildren());
  }
}
