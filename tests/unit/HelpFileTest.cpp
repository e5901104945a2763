#include "extension/HelpFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "extension/DesktopOpener.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Puts a stand-in for the desktop's opener first on the search path; it writes the
// arguments it was given, one a line, into a file beside itself.
class CFakeOpener {
 public:
  CFakeOpener() {
    const std::filesystem::path script = folder_.Path() / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.part\"\n"
                             "mv \"$0.part\" \"$0.out\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* path = getenv("PATH");
    savedPath_ = path ? path : "";
    setenv("PATH", (folder_.Path().string() + ":" + savedPath_).c_str(), 1);
  }
  ~CFakeOpener() { setenv("PATH", savedPath_.c_str(), 1); }
  CFakeOpener(const CFakeOpener&) = delete;
  CFakeOpener& operator=(const CFakeOpener&) = delete;

  // The arguments of the opener's run, once it has ended; empty when it never ran.
  std::string WaitForArguments() const {
    const std::filesystem::path output = folder_.Path() / "xdg-open.out";
    for (int attempt = 0; attempt < 500 && !std::filesystem::exists(output); ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream file(output);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  const std::filesystem::path& GetFolder() const { return folder_.Path(); }

 private:
  const TemporaryFolder folder_{"zv-opener"};
  std::string savedPath_;
};

// Records the paths OpenHelpFile hands over, for the life of the test.
class CRecordingOpener {
 public:
  CRecordingOpener() : previous_(SetHelpFileOpener([this](const std::string& path) { paths_.push_back(path); })) {}
  ~CRecordingOpener() { SetHelpFileOpener(previous_); }
  CRecordingOpener(const CRecordingOpener&) = delete;
  CRecordingOpener& operator=(const CRecordingOpener&) = delete;

  const std::vector<std::string>& GetPaths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
  HelpFileOpener previous_;
};

}  // namespace

TEST(HelpFileTest, ReplacesThePlugInExtensionOfTheFileNameByPdf) {
  const struct {
    const char16_t* module;
    const char16_t* manual;
  } cases[] = {
      {u"/opt/zelvora/plugins/Orbalis.zvx", u"/opt/zelvora/plugins/Orbalis.pdf"},
      {u"/opt/zelvora/plugins/Varneth.zvx64", u"/opt/zelvora/plugins/Varneth.pdf"},
      {u"/opt/zelvora/plugins/Menu.uzvx", u"/opt/zelvora/plugins/Menu.pdf"},
      {u"Orbalis.zvx", u"Orbalis.pdf"},
      {u"/home/me/my.zvx/Orbalis.zvx", u"/home/me/my.zvx/Orbalis.pdf"},
      {u"/usr/lib/plugin.so", u"/usr/lib/plugin.so"},
      {u"", u""},
  };
  for (const auto& [module, manual] : cases)
    EXPECT_EQ(HelpFilePathOf(module), CString(manual)) << CString(module).ToUtf8();
}

TEST(HelpFileTest, KnowsTheFullPathOfTheFileItIsPartOf) {
  const std::filesystem::path module(GetModuleFilePath().ToUtf8());
  EXPECT_TRUE(module.is_absolute()) << module;
  EXPECT_TRUE(std::filesystem::equivalent(module, "/proc/self/exe")) << module;
}

TEST(HelpFileTest, HandsTheManualBesideTheModuleToTheOpenerOnce) {
  const CRecordingOpener opener;
  OpenHelpFile();
  ASSERT_EQ(opener.GetPaths().size(), 1u);
  EXPECT_EQ(opener.GetPaths()[0], HelpFilePathOf(GetModuleFilePath()).ToUtf8());
}

TEST(HelpFileTest, StartsTheDesktopOpenerWithThePathAsItsOnlyArgumentAndNoShell) {
  const CFakeOpener fake;
  const std::string path = (fake.GetFolder() / "a b;$(touch injected)'\"`x`.pdf").string();
  OpenWithDesktop(path);
  EXPECT_EQ(fake.WaitForArguments(), path + "\n");
  EXPECT_FALSE(std::filesystem::exists(fake.GetFolder() / "injected"));
  EXPECT_FALSE(std::filesystem::exists("injected"));
}

TEST(HelpFileTest, MissingOpenerIsNotReported) {
  const char* path = getenv("PATH");
  const std::string saved = path ? path : "";
  setenv("PATH", "/nonexistent-folder", 1);
  EXPECT_NO_THROW(OpenWithDesktop("/tmp/manual.pdf"));
  setenv("PATH", saved.c_str(), 1);
}
