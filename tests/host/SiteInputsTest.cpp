// The files and folders a site is made from, each with the pages it goes into: what a watcher
// of the site publishes again when one changes.

#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "host/site/SiteFileReader.h"
#include "host/site/SiteInputs.h"

namespace {

namespace fs = std::filesystem;

TEST(SiteInputsTest, TheDemoIsItsSiteFileRecordsContentsIconFontAndIconFolder) {
  const fs::path demo = fs::path(ZV_DEMO_SOURCE_DIR).lexically_normal();
  const std::vector<SiteInput> inputs = SiteInputsOf(ReadSiteDescription(demo / "site.json"));
  struct Expected {
    SiteInputKind kind;
    fs::path path;
    bool everyPage;
    std::vector<int> pages;
  };
  const Expected expected[] = {
      {SiteInputKind::kSiteFile, demo / "site.json", true, {}},
      {SiteInputKind::kContent, demo / "content/home.html", false, {0}},
      {SiteInputKind::kRecord, demo / "records/varneth.rec", false, {0, 1, 2}},
      {SiteInputKind::kRecord, demo / "records/orbalis-svg.rec", false, {0, 2}},
      {SiteInputKind::kRecord, demo / "records/orbalis-icons.rec", false, {0, 1}},
      {SiteInputKind::kContent, demo / "content/about.html", false, {1}},
      {SiteInputKind::kContent, demo / "content/services.html", false, {2}},
      {SiteInputKind::kSiteIcon, demo / "icon.svg", true, {}},
      {SiteInputKind::kWebFont, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", true, {}},
      {SiteInputKind::kFontFolder, "/usr/share/fonts-font-awesome/fonts", true, {}},
  };
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(inputs[i].kind, expected[i].kind) << i;
    EXPECT_EQ(inputs[i].path, expected[i].path) << i;
    EXPECT_EQ(inputs[i].everyPage, expected[i].everyPage) << i;
    EXPECT_EQ(inputs[i].pages, expected[i].pages) << i;
  }
}

// Publishing copies the assets and checks every page's addresses against them.
TEST(SiteInputsTest, AnAssetFolderIsAnInputOfEveryPage) {
  ScratchFolder scratch;
  scratch.Write("site.json", R"({"pages": [{"file": "index.html", "title": "T"}]})");
  scratch.Write("assets/style.css", "");
  const std::vector<SiteInput> inputs = SiteInputsOf(ReadSiteDescription(scratch.Path() / "site.json"));
  ASSERT_EQ(inputs.size(), 3u);  // the site file, the Font Awesome folder, the assets
  EXPECT_EQ(inputs[2].kind, SiteInputKind::kAssetFolder);
  EXPECT_EQ(inputs[2].path, scratch.Path() / "assets");
  EXPECT_TRUE(inputs[2].everyPage);
}

}  // namespace
