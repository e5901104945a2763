#include "extension/HelpFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Records the paths OpenHelpFile hands over, for the life of the test.
class CRecordingOpener {
 public:
  explicit CRecordingOpener(DesktopOpenResult answer = DesktopOpenResult::kOpened)
      : previous_(SetHelpFileOpener([this, answer](const std::string& path) {
          paths_.push_back(path);
          return answer;
        })) {}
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

TEST(HelpFileTest, AnswersWhatTheOpenerMadeOfTheManualAndNotStartedWithoutOne) {
  {
    const CRecordingOpener opener(DesktopOpenResult::kFailed);
    EXPECT_EQ(OpenHelpFile(), DesktopOpenResult::kFailed);
  }
  const HelpFileOpener previous = SetHelpFileOpener(nullptr);
  EXPECT_EQ(OpenHelpFile(), DesktopOpenResult::kNotStarted);
  SetHelpFileOpener(previous);
}
