// Pages published by several processes fail as one process publishing them fails: the same
// first failure in page order, the same message and exit code, and no output left behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"
#include "examples/sitegenerator/GeneratedSite.h"

namespace {

namespace fs = std::filesystem;

void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

void EditSite(const fs::path& siteFile, const std::function<void(nlohmann::json&)>& edit) {
  nlohmann::json site = nlohmann::json::parse(ReadBytes(siteFile));
  edit(site);
  WriteBytes(siteFile, site.dump(2));
}

struct BrokenSite {
  const char* what;
  std::function<void(const fs::path& folder)> breakIt;
  std::vector<std::string> options;
  int exitCode;
  // What the first failure in page order names.
  const char* firstFailure;
};

}  // namespace

TEST(ZvhostPublishJobsTest, FailsAsOneProcessWouldWhateverTheNumberOfProcesses) {
  const ScratchFolder scratch;
  const fs::path empty = scratch.Path() / "empty";
  fs::create_directory(empty);
  const BrokenSite cases[] = {
      {"malformed records on pages 5 and 7",
       [](const fs::path& folder) {
         Truncate(folder / "records" / "00005-svg.rec");
         Truncate(folder / "records" / "00007-icons.rec");
       },
       {},
       3,
       "00005-svg.rec"},
      {"no jQuery among the shared files", [](const fs::path&) {}, {"--shared-files", empty.string()}, 1, "jquery"},
      {"the content of page 6 is not UTF-8, and page 8's record is malformed",
       [](const fs::path& folder) {
         WriteBytes(folder / "bad.html", "<p>\xFF</p>");
         EditSite(folder / "site.json", [](nlohmann::json& site) { site["pages"][5]["content"] = "bad.html"; });
         Truncate(folder / "records" / "00008-varneth.rec");
       },
       {},
       1,
       "bad.html"},
  };
  for (const BrokenSite& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = scratch.Path() / "site";
    fs::remove_all(folder);
    const fs::path siteFile = WriteGeneratedSite(folder, 8);
    c.breakIt(folder);
    const fs::path output = scratch.Path() / "out";
    std::vector<ZvhostResult> results;
    for (const char* jobs : {"1", "3", "8"}) {
      std::vector<std::string> arguments = {"publish", siteFile.string(), output.string(), "--jobs", jobs};
      arguments.insert(arguments.end(), c.options.begin(), c.options.end());
      results.push_back(RunZvhostProcess(arguments));
      EXPECT_EQ(results.back().exitCode, c.exitCode) << results.back().err;
      EXPECT_EQ(results.back().out, "");
      EXPECT_EQ(results.back().err, results.front().err) << jobs << " processes";
      EXPECT_FALSE(fs::exists(output));
      EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 2)
          << "nothing left beside the site and the empty folder";
    }
    EXPECT_NE(results.front().err.find(c.firstFailure), std::string::npos) << results.front().err;
  }
}

TEST(ZvhostPublishJobsTest, TakesOneOrMoreProcesses) {
  for (const char* jobs : {"0", "-2", "many", ""}) {
    const ZvhostResult result = RunZvhostProcess({"publish", "site.json", "out", "--jobs", jobs});
    EXPECT_EQ(result.exitCode, 2) << jobs;
    EXPECT_NE(result.err.find("--jobs"), std::string::npos) << result.err;
  }
}
