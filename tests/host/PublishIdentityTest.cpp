// Publishing gives the same bytes whatever the number of processes and whatever the caches
// hold: a site published by one process, by several, and twice over by the plug-ins of one
// process (the second time with every cache warm), with the web font cache cold, warm or
// none, is the same site.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"
#include "examples/sitegenerator/GeneratedSite.h"
#include "host/plugins/CPluginSet.h"
#include "host/publish/CSitePublisher.h"
#include "host/site/SiteFileReader.h"

namespace {

namespace fs = std::filesystem;

void ExpectSameSite(const fs::path& expected, const fs::path& actual) {
  const std::map<std::string, std::string> expectedFiles = FilesUnder(expected);
  const std::map<std::string, std::string> actualFiles = FilesUnder(actual);
  ASSERT_EQ(expectedFiles.size(), actualFiles.size()) << actual;
  for (const auto& [name, bytes] : expectedFiles) {
    const auto found = actualFiles.find(name);
    ASSERT_NE(found, actualFiles.end()) << actual / name;
    // Compared apart: a difference in a page of 100 KB would be unreadable in one message.
    EXPECT_TRUE(found->second == bytes) << actual / name << " differs from " << expected / name;
  }
}

// Publishes the site with every number of processes and warmth of caches, each into a folder
// of its own, and compares each with the first.
void ExpectTheSameSiteEveryWay(const fs::path& siteFile, const ScratchFolder& scratch) {
  // The first run finds the web font cache empty, the second finds the fonts of the first.
  const fs::path cacheHome = scratch.Path() / "cache";
  const fs::path first = scratch.Path() / "one-process";
  for (const auto& [output, jobs] : {std::pair{first, "1"}, std::pair{scratch.Path() / "four-processes", "4"}}) {
    const ZvhostResult result = RunZvhostProcess({"publish", siteFile.string(), output.string(), "--jobs", jobs},
                                                 {"XDG_CACHE_HOME=" + cacheHome.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_FALSE(FilesUnder(cacheHome / "zvhost" / "web-fonts").empty());
  }
  ExpectSameSite(first, scratch.Path() / "four-processes");

  // The plug-ins of this process publish twice: the second time their caches are warm, and
  // the web fonts come from the cache that the runs above filled.
  CPluginSet plugins(fs::path(ZV_PLUGIN_DIR));
  std::ostringstream warnings;
  const SiteDescription site = ReadSiteDescription(siteFile);
  PublishOptions options;
  options.sharedFiles = ZV_SHARED_FILES_DIR;
  for (const char* output : {"cold", "warm"}) {
    CSitePublisher(plugins, site, options, warnings).Publish(scratch.Path() / output);
    ExpectSameSite(first, scratch.Path() / output);
    options.fontCache = CWebFontCache(cacheHome / "zvhost" / "web-fonts");
  }
}

}  // namespace

TEST(PublishIdentityTest, TheDemoIsTheSameWithAnyNumberOfProcessesAndCachesWarmOrCold) {
  const ScratchFolder scratch;
  ExpectTheSameSiteEveryWay(fs::path(ZV_DEMO_SOURCE_DIR) / "site.json", scratch);
}

TEST(PublishIdentityTest, AThousandPageSiteIsTheSameWithAnyNumberOfProcessesAndCachesWarmOrCold) {
  const ScratchFolder scratch;
  ExpectTheSameSiteEveryWay(WriteGeneratedSite(scratch.Path() / "site", 1000), scratch);
}
