// Publishing some pages of a site again: the folder ends as a whole publish of the changed site
// would make it, the pages not published again are left untouched, and a page that fails keeps
// its earlier file while the others go in.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ScratchFolder.h"
#include "examples/recordmaker/RecipeRecord.h"
#include "host/base/HostError.h"
#include "host/plugins/CPluginSet.h"
#include "host/publish/CSitePublisher.h"
#include "host/site/SiteFileReader.h"

namespace {

namespace fs = std::filesystem;

// Pages of the demo by the records their objects use.
constexpr int kIndexPage = 0;
// Uses the records varneth and orbalis-icons, so a change of orbalis-svg does not touch it.
constexpr int kAboutPage = 1;
// Uses the records varneth and orbalis-svg. The index page uses these two and orbalis-icons as
// well.
constexpr int kServicesPage = 2;

// Tells a file left alone from one replaced by a new file of the same bytes, which comparing
// contents cannot do. Throws when the file is missing, so that two failed lookups never count as
// equal.
ino_t InodeOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) throw std::runtime_error("cannot stat " + file.string());
  return status.st_ino;
}

// Works on a copy of the demo site, so that tests may overwrite its records. The usual course is a
// whole publish into Output(), a changed record, a republish of the pages that use it, and a whole
// publish into a second folder to compare with.
class SiteRepublishTest : public testing::Test {
 protected:
  SiteRepublishTest() : plugins_(fs::path(ZV_PLUGIN_DIR)) {
    fs::copy(ZV_DEMO_SOURCE_DIR, scratch_.Path() / "site", fs::copy_options::recursive);
    options_.sharedFiles = ZV_SHARED_FILES_DIR;
    // The tests hand the published member of one run to the next as its starting point.
    options_.keepPages = true;
  }

  fs::path SiteFile() const { return scratch_.Path() / "site" / "site.json"; }
  fs::path Output() const { return scratch_.Path() / "out"; }

  // Reads the site file anew on each call, so no description is carried over from an earlier run.
  PublishSummary PublishWhole(const fs::path& folder) {
    const SiteDescription site = ReadSiteDescription(SiteFile());
    return CSitePublisher(plugins_, site, options_, warnings_).Publish(folder);
  }

  // The pages are indices into the site's pages. Output() must already hold the files of the run
  // that earlier comes from, since the pages not named are not written.
  PublishSummary Republish(const PublishedPages& earlier, const std::vector<int>& pages) {
    const SiteDescription site = ReadSiteDescription(SiteFile());
    return CSitePublisher(plugins_, site, options_, warnings_).Republish(Output(), earlier, pages);
  }

  // The record of the recipe with the first item's caption changed.
  void WriteRecordWithFirstCaption(const std::string& recipe, const std::string& caption) const {
    // The recipe file itself is not changed: each call starts from the demo's own captions and
    // replaces the whole record. That also mends a record a test has damaged.
    const fs::path recipeFile = scratch_.Path() / "site" / "recipes" / (recipe + ".json");
    std::ifstream stream(recipeFile);
    nlohmann::json json = nlohmann::json::parse(stream);
    json["items"][0]["text"] = caption;
    MakeRecipeRecord(json.dump(), recipeFile).WriteToFile(scratch_.Path() / "site" / "records" / (recipe + ".rec"));
  }

  void ExpectTheSameFiles(const fs::path& expected, const fs::path& actual) const {
    const std::map<std::string, std::string> expectedFiles = FilesUnder(expected);
    const std::map<std::string, std::string> actualFiles = FilesUnder(actual);
    // With equal counts, finding each expected name below also proves that the actual folder holds
    // no file too many.
    ASSERT_EQ(expectedFiles.size(), actualFiles.size());
    for (const auto& [name, bytes] : expectedFiles) {
      const auto found = actualFiles.find(name);
      ASSERT_NE(found, actualFiles.end()) << name;
      // Compared inside EXPECT_TRUE so that a difference does not print whole fonts and pages into
      // the log.
      EXPECT_TRUE(found->second == bytes) << name << " differs from a whole publish";
    }
  }

  ScratchFolder scratch_;
  CPluginSet plugins_;
  PublishOptions options_;
  std::ostringstream warnings_;
};

TEST_F(SiteRepublishTest, PagesOfAChangedRecordPublishedAgainGiveWhatAWholePublishGives) {
  const PublishSummary first = PublishWhole(Output());
  ASSERT_TRUE(first.published);
  // Both values have to be taken before the republish, which works in this same folder.
  const ino_t about = InodeOf(Output() / "about.html");
  const std::string fontBefore = ReadBytes(Output() / "DejaVuSans.woff2");

  // A new character: the caption font must be cut down again to hold it.
  WriteRecordWithFirstCaption("orbalis-svg", "Home \u2713");
  // The two pages that use orbalis-svg; the about page is left out on purpose.
  const PublishSummary again = Republish(*first.published, {kIndexPage, kServicesPage});

  EXPECT_TRUE(again.failures.empty());
  EXPECT_EQ(again.pages, (std::vector<fs::path>{Output() / "index.html", Output() / "services.html"}));
  EXPECT_NE(ReadBytes(Output() / "index.html").find("Home \u2713"), std::string::npos);
  EXPECT_NE(ReadBytes(Output() / "DejaVuSans.woff2"), fontBefore);
  EXPECT_EQ(InodeOf(Output() / "about.html"), about) << "a page not published again is not written";
  PublishWhole(scratch_.Path() / "whole");
  // This compares the caption font too: although only two pages were made again, it must be the
  // font that a publish of all three gives.
  ExpectTheSameFiles(scratch_.Path() / "whole", Output());
}

TEST_F(SiteRepublishTest, AChangeOfKnownCharactersLeavesTheCaptionFontAsItWas) {
  const PublishSummary first = PublishWhole(Output());
  const ino_t font = InodeOf(Output() / "DejaVuSans.woff2");

  // The letters of "Services" are in the caption font already, so the font file must not even be
  // replaced by an equal one; the inode shows it.
  WriteRecordWithFirstCaption("orbalis-icons", "Services");
  const PublishSummary again = Republish(*first.published, {kIndexPage, kAboutPage});

  EXPECT_EQ(again.pages.size(), 2U);
  EXPECT_EQ(InodeOf(Output() / "DejaVuSans.woff2"), font);
  PublishWhole(scratch_.Path() / "whole");
  ExpectTheSameFiles(scratch_.Path() / "whole", Output());
}

TEST_F(SiteRepublishTest, APageThatFailsKeepsItsEarlierFileWhileTheOthersGoIn) {
  const PublishSummary first = PublishWhole(Output());
  const std::string index = ReadBytes(Output() / "index.html");
  const std::string services = ReadBytes(Output() / "services.html");

  WriteBytes(scratch_.Path() / "site" / "records" / "orbalis-svg.rec", "not a record");
  // All three pages use varneth, so each has a change to publish, but index and services also need
  // the record just damaged. Only the about page can succeed.
  WriteRecordWithFirstCaption("varneth", "Start");
  const PublishSummary again = Republish(*first.published, {kIndexPage, kAboutPage, kServicesPage});

  ASSERT_EQ(again.failures.size(), 2U);
  EXPECT_EQ(again.failures[0].page, kIndexPage);
  EXPECT_EQ(again.failures[1].page, kServicesPage);
  EXPECT_TRUE(again.failures[0].failure.malformedRecord);
  EXPECT_NE(again.failures[0].failure.message.find("orbalis-svg.rec"), std::string::npos)
      << again.failures[0].failure.message;
  // The new varneth caption must not get into this page either: a failed page stays wholly as it
  // was.
  EXPECT_EQ(ReadBytes(Output() / "index.html"), index);
  EXPECT_EQ(ReadBytes(Output() / "services.html"), services);
  EXPECT_EQ(again.pages, (std::vector<fs::path>{Output() / "about.html"}));
  EXPECT_NE(ReadBytes(Output() / "about.html").find("Start"), std::string::npos);

  // Mended, the failed pages go in from what the run before kept of the others.
  WriteRecordWithFirstCaption("orbalis-svg", "Home");
  // Starts from again.published, not first.published, because the about page was made with the
  // caption "Start" only in the second run.
  const PublishSummary mended = Republish(*again.published, {kIndexPage, kServicesPage});
  EXPECT_TRUE(mended.failures.empty());
  PublishWhole(scratch_.Path() / "whole");
  ExpectTheSameFiles(scratch_.Path() / "whole", Output());
}

TEST_F(SiteRepublishTest, ASiteOfOtherPagesThanTheEarlierRunIsRefused) {
  PublishedPages earlier = *PublishWhole(Output()).published;
  // Leaves two results for a site of three pages. The page asked for still has its result, so the
  // refusal must come from comparing the earlier run with the whole site.
  earlier.results.pop_back();
  EXPECT_THROW(Republish(earlier, {kIndexPage}), CHostError);
}

}  // namespace
