/*
 * Checks how the path of the PDF manual is derived from the module's path and what OpenHelpFile
 * does with it. The opener is process-wide state: OpenHelpFile calls whichever one is set, so a
 * test that swaps it by hand must put the former one back.
 */
#include "extension/HelpFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/RecordedHelp.h"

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
  // The extension must end the file name: the folder "my.zvx" keeps its name, and a path ending in
  // ".so" comes back unchanged.
  for (const auto& [module, manual] : cases)
    EXPECT_EQ(HelpFilePathOf(module), CString(manual)) << CString(module).ToUtf8();
}

TEST(HelpFileTest, KnowsTheFullPathOfTheFileItIsPartOf) {
  const std::filesystem::path module(GetModuleFilePath().ToUtf8());
  EXPECT_TRUE(module.is_absolute()) << module;
  // Compares the files rather than the spelling of their paths, so a link to the test program also
  // passes.
  EXPECT_TRUE(std::filesystem::equivalent(module, "/proc/self/exe")) << module;
}

TEST(HelpFileTest, HandsTheManualBesideTheModuleToTheOpenerOnce) {
  const RecordedHelp opener;
  OpenHelpFile();
  ASSERT_EQ(opener.paths.size(), 1u);
  EXPECT_EQ(opener.paths[0], HelpFilePathOf(GetModuleFilePath()).ToUtf8());
}

TEST(HelpFileTest, AnswersWhatTheOpenerMadeOfTheManualAndNotStartedWithoutOne) {
  {
    const RecordedHelp opener(DesktopOpenResult::kFailed);
    EXPECT_EQ(OpenHelpFile(), DesktopOpenResult::kFailed);
  }
  // The former opener is kept because the setting outlives this test.
  const HelpFileOpener previous = SetHelpFileOpener(nullptr);
  EXPECT_EQ(OpenHelpFile(), DesktopOpenResult::kNotStarted);
  SetHelpFileOpener(previous);
}
