// A publish run that SIGTERM or SIGINT (Ctrl+C) stops: it left its staging folder of pages
// behind until the next run into the same folder. Now it stops its workers, removes what it
// built, leaves the output folder as it was and ends by the signal (exit status 143 or 130).

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"
#include "examples/sitegenerator/GeneratedSite.h"

namespace {

namespace fs = std::filesystem;

// The folder the run is building beside the output, once it holds a page.
bool BuildingHasPages(const fs::path& output) {
  const std::string building = "." + output.filename().string() + ".building-";
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(output.parent_path(), error)) {
    if (!entry.path().filename().string().starts_with(building)) continue;
    for (const fs::directory_entry& file : fs::directory_iterator(entry.path(), error)) {
      if (file.path().extension() == ".html") return true;
    }
  }
  return false;
}

std::vector<std::string> NamesBeside(const fs::path& output) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(output.parent_path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(ZvhostPublishStopTest, StopsTheWorkersRemovesWhatItBuiltAndLeavesTheOutputAsItWas) {
  const ScratchFolder scratch;
  const fs::path big = WriteGeneratedSite(scratch.Path() / "big", 3000);
  const fs::path output = scratch.Path() / "sites" / "out";
  const ZvhostResult first =
      RunZvhostProcess({"publish", "-q", std::string(ZV_DEMO_SOURCE_DIR) + "/site.json", output.string()});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const std::map<std::string, std::string> before = FilesUnder(output);

  const struct {
    int signal;
    const char* jobs;
  } cases[] = {{SIGTERM, "4"}, {SIGINT, "4"}, {SIGTERM, "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + ", --jobs " + c.jobs);
    CZvhostRun run({"publish", "-q", big.string(), output.string(), "--jobs", c.jobs}, {}, nullptr, true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!BuildingHasPages(output) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    run.Signal(c.signal);
    const ZvhostResult result = run.Wait();
    EXPECT_EQ(result.exitCode, 128 + c.signal) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(run.GroupIsGone()) << "a publishing worker is left";
    EXPECT_EQ(NamesBeside(output), std::vector<std::string>{"out"});
    EXPECT_TRUE(FilesUnder(output) == before) << "the output folder changed";
  }
}
