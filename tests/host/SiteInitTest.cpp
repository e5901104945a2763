// A new site as zvhost init and the editor's New Site make it: the starter's files written
// into the folder, none that is there replaced, and a site that publishes at once with its
// menu's links and its page's style sheet and picture all found.

#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"
#include "host/base/HostError.h"
#include "host/site/SiteFileReader.h"
#include "host/site/SiteInit.h"
#include "host/site/StarterSite.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kStarterFiles = {"site.json", "content/index.html", "assets/style.css",
                                                "assets/picture.svg", "records/menu.rec"};

TEST(SiteInitTest, WritesTheStarterSiteIntoANewFolder) {
  ScratchFolder scratch;
  const fs::path folder = scratch.Path() / "new" / "site";
  const SiteInitResult result = InitSite(folder);
  EXPECT_EQ(result.siteFile, folder / "site.json");
  std::vector<fs::path> expected;
  for (const std::string& file : kStarterFiles) expected.push_back(folder / file);
  EXPECT_EQ(result.written, expected);
  EXPECT_TRUE(result.kept.empty());
  std::map<std::string, std::string> starter;
  for (const EmbeddedFile& file : StarterSiteFiles()) starter.emplace(file.path, file.bytes);
  EXPECT_EQ(FilesUnder(folder), starter);
  // The one page, its content and the menu's record as the site file names them.
  const SiteDescription site = ReadSiteDescription(result.siteFile);
  ASSERT_EQ(site.pages.size(), 1u);
  EXPECT_EQ(site.pages[0].content, folder / "content/index.html");
  EXPECT_EQ(site.pages[0].objects.at(0).record, folder / "records/menu.rec");
  EXPECT_EQ(site.assetFolders, std::vector<fs::path>{folder / "assets"});
}

// Whatever is there stays: a site file of someone's own, and a link where a file would go.
TEST(SiteInitTest, KeepsEveryFileThatIsThereAndWritesTheOthers) {
  ScratchFolder scratch;
  scratch.Write("site.json", "{\"mine\": true}");
  scratch.AddFolder("assets");
  fs::create_symlink(scratch.Path() / "nowhere.css", scratch.Path() / "assets/style.css");
  const SiteInitResult result = InitSite(scratch.Path());
  EXPECT_EQ(result.kept, (std::vector<fs::path>{scratch.Path() / "site.json", scratch.Path() / "assets/style.css"}));
  EXPECT_EQ(result.written.size(), kStarterFiles.size() - 2);
  EXPECT_EQ(ReadBytes(scratch.Path() / "site.json"), "{\"mine\": true}");
  EXPECT_TRUE(fs::is_symlink(scratch.Path() / "assets/style.css"));
  EXPECT_FALSE(fs::exists(scratch.Path() / "nowhere.css"));
  EXPECT_EQ(NamesIn(scratch.Path()), (std::vector<std::string>{"assets", "content", "records", "site.json"}));
}

TEST(SiteInitTest, SaysWhichFolderItCannotMake) {
  ScratchFolder scratch;
  scratch.Write("assets", "a file where the folder goes");
  try {
    InitSite(scratch.Path());
    FAIL() << "a file stands where the folder goes";
  } catch (const CHostError& error) {
    EXPECT_EQ(std::string(error.what()),
              "cannot make the folder " + (scratch.Path() / "assets").string() + ": a file of that name is there");
  }
  EXPECT_EQ(ReadBytes(scratch.Path() / "assets"), "a file where the folder goes");
}

TEST(ZvhostInitTest, MakesASiteThatPublishesStrictlyAtOnce) {
  ScratchFolder scratch;
  const fs::path folder = scratch.Path() / "site";
  const ZvhostResult made = RunZvhostProcess({"init", folder.string()});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  std::string listed;
  for (const std::string& file : kStarterFiles) listed += (folder / file).string() + "\n";
  EXPECT_EQ(made.out, listed);
  EXPECT_EQ(made.err, "");

  // Every link of its menu and every address of its page names a published file.
  const fs::path output = scratch.Path() / "out";
  const ZvhostResult published =
      RunZvhostProcess({"publish", "--strict", "--quiet", (folder / "site.json").string(), output.string()});
  ASSERT_EQ(published.exitCode, 0) << published.err;
  EXPECT_EQ(MaskPublishTime(published.err), "published 1 page into " + output.string() + " in T s\n");
  EXPECT_EQ(ReadBytes(output / "assets/picture.svg"), ReadBytes(folder / "assets/picture.svg"));
  const std::string page = ReadBytes(output / "index.html");
  EXPECT_NE(page.find("<a href=\"index.html\" title=\"Home\">"), std::string::npos) << page;
  EXPECT_NE(page.find("<a href=\"index.html#next-steps\" title=\"Next steps\">"), std::string::npos) << page;

  const ZvhostResult again = RunZvhostProcess({"init", folder.string()});
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.out, "");
  std::string warnings;
  for (const std::string& file : kStarterFiles) {
    warnings += "zvhost: warning: " + (folder / file).string() + " is there already and is kept as it is\n";
  }
  EXPECT_EQ(again.err, warnings);
}

}  // namespace
