/*
 * Checks that a write through a temporary file follows symbolic links and replaces the file they
 * end at, leaving the links as links. Each case builds its links in a fresh scratch folder, writes
 * through menu.rec, then compares the content and the names in the folders, so a temporary file
 * left behind shows up as an extra name. Links that form a circle must fail with a CHostError and
 * leave the folder as it was.
 */
#include "host/base/HostFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "host/base/HostError.h"

namespace {

namespace fs = std::filesystem;

// The links a user may make to a shared file: whatever the way, the file they end at is the
// one written, and every link stays as it was.
TEST(WriteThroughTemporaryTest, WritesTheFileThatTheLinksEndAt) {
  struct Case {
    std::string what;
    // Makes "menu.rec" in the folder and answers the file it ends at.
    std::function<fs::path(const fs::path& folder)> make;
  };
  const std::vector<Case> cases = {
      {"a link into another folder, by its whole path",
       [](const fs::path& folder) {
         WriteBytes(folder / "shared/menu.rec", "old");
         fs::create_symlink(folder / "shared/menu.rec", folder / "menu.rec");
         return folder / "shared/menu.rec";
       }},
      {"a link to a link, each relative to its own folder",
       [](const fs::path& folder) {
         WriteBytes(folder / "shared/menu.rec", "old");
         // This path counts from links, the folder that holds the link. Taken from the scratch
         // folder instead, it would lead out of it.
         fs::create_symlink("../shared/menu.rec", folder / "links/menu.rec");
         fs::create_symlink("links/menu.rec", folder / "menu.rec");
         return folder / "shared/menu.rec";
       }},
      {"a link to a file not made yet",
       [](const fs::path& folder) {
         // The link dangles until the write, which has to make shared/menu.rec rather than put a
         // plain file in the link's place.
         fs::create_symlink("shared/menu.rec", folder / "menu.rec");
         return folder / "shared/menu.rec";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchFolder folder;
    fs::create_directories(folder.Path() / "shared");
    fs::create_directories(folder.Path() / "links");
    const fs::path target = c.make(folder.Path());
    // Taken before the write, because only the second case puts a link in this folder.
    const std::vector<std::string> links = NamesIn(folder.Path() / "links");

    ASSERT_TRUE(WriteThroughTemporary(folder.Path() / "menu.rec", "new", ExistingFile::kReplace));
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "menu.rec"));
    // Nothing else is made or changed.
    EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"links", "menu.rec", "shared"}));
    EXPECT_EQ(NamesIn(folder.Path() / "shared"), std::vector<std::string>{"menu.rec"});
    EXPECT_EQ(NamesIn(folder.Path() / "links"), links);
    for (const std::string& link : links) EXPECT_TRUE(fs::is_symlink(folder.Path() / "links" / link));
  }
}

TEST(WriteThroughTemporaryTest, RefusesLinksThatLeadRoundInACircle) {
  const ScratchFolder folder;
  fs::create_symlink("b.rec", folder.Path() / "a.rec");
  fs::create_symlink("a.rec", folder.Path() / "b.rec");
  try {
    WriteThroughTemporary(folder.Path() / "a.rec", "new", ExistingFile::kReplace);
    FAIL() << "written";
  } catch (const CHostError& error) {
    // The message names the path the caller gave, followed by the system's own words for a circle
    // of links.
    EXPECT_EQ(std::string(error.what()),
              "cannot write " + (folder.Path() / "a.rec").string() + ": Too many levels of symbolic links");
  }
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"a.rec", "b.rec"}));
}

}  // namespace
