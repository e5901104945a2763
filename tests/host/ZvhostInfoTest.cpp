/*
 * Runs `zvhost info` as a separate process and compares its exit code and both output streams with
 * the lines expected for the two test plug-ins. The first test uses the default plug-in folder.
 * The others fill a scratch folder, mostly with symlinks to prebuilt libraries, and pass it with
 * --plugins. A bad file costs exit code 1 and a line on standard error, while the sound plug-ins
 * are still listed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ScratchFolder.h"
#include "TestPlugins.h"
#include "ZvhostProcess.h"

namespace {

// A relative target would be resolved from the scratch folder, not from the working directory, so
// targets have to be absolute paths.
void Link(const std::string& target, const ScratchFolder& folder, const std::string& name) {
  std::filesystem::create_symlink(target, folder / name);
}

}  // namespace

TEST(ZvhostInfoTest, ListsThePluginsBesideZvhostWithTextDescriptionAndVersion) {
  const ZvhostResult result = RunZvhostProcess({"info"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kOrbalisInfoLine + kVarnethInfoLine);
  EXPECT_EQ(result.err, "");
}

TEST(ZvhostInfoTest, ListsOnlyPluginFilesOfTheGivenFolderSortedByName) {
  const ScratchFolder folder;
  // Linked in reverse order of name, so the expected order does not simply repeat the order of
  // creation.
  Link(kVarnethFile, folder, "Varneth.zvx64");
  Link(kOrbalisFile, folder, "Orbalis.zvx");
  WriteBytes(folder / "notes.txt", "not a plug-in");
  // Has a plug-in's extension but is a folder, so the extension alone must not get it listed.
  std::filesystem::create_directory(folder / "Folder.zvx");

  const ZvhostResult result = RunZvhostProcess({"--plugins", folder.Path().string(), "info"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kOrbalisInfoLine + kVarnethInfoLine);
  EXPECT_EQ(result.err, "");
}

TEST(ZvhostInfoTest, ReportsAFileThatCannotBeLoadedAndStillListsTheOthers) {
  const ScratchFolder folder;
  Link(kOrbalisFile, folder, "Orbalis.zvx");
  WriteBytes(folder / "Broken.uzvx", "these bytes are no library");

  const ZvhostResult result = RunZvhostProcess({"info", "--plugins=" + folder.Path().string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, kOrbalisInfoLine);
  // Only the start is compared, because the reason after it is free to vary; the count below still
  // holds the message to one line.
  EXPECT_TRUE(result.err.starts_with("zvhost: cannot load plug-in " + (folder / "Broken.uzvx") + ": ")) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST(ZvhostInfoTest, ReportsALibraryWithoutTheEntryPointsAsNoPlugin) {
  const ScratchFolder folder;
  // This library does load, so the refusal comes from the missing entry point and not from the
  // loader.
  Link(kNotAPluginFile, folder, "Other.zvx");
  Link(kVarnethFile, folder, "Varneth.zvx64");

  const ZvhostResult result = RunZvhostProcess({"--plugins", folder.Path().string(), "info"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, kVarnethInfoLine);
  EXPECT_EQ(result.err, "zvhost: Other.zvx is not a plug-in: it has no entry point GetToolbarBitmap\n");
}

TEST(ZvhostInfoTest, FailsOnAFolderWithoutPluginsOrWithoutTheFolder) {
  const ScratchFolder folder;
  const ZvhostResult empty = RunZvhostProcess({"--plugins", folder.Path().string(), "info"});
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.err, "zvhost: no plug-in files in " + folder.Path().string() + "\n");

  const ZvhostResult missing = RunZvhostProcess({"--plugins", folder / "missing", "info"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.starts_with("zvhost: cannot read the plug-in folder " + (folder / "missing") + ": "))
      << missing.err;
}
