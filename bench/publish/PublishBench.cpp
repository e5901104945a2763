// zvhost publish of generated sites of 100 to 10,000 pages (zvsitegen: three menus of 20 items
// on every page, a site structure that lists every page), on one process and on every core,
// against `cp -r` of the site it published; and of sites of 10,000 to 200,000 pages on every
// core, to show the growth. Each run is a process of its own, timed from start
// to end; the output folder is removed before each run, outside the time, so that both write
// a new folder. Counters: pages; peak_MB, the largest resident set of any process of the run
// (never less than this program's own, a few MB, which a started program counts until it
// replaces itself).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "../GrowthTable.h"
#include "../RatioTable.h"
#include "ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// The sites, their outputs and copies, in one folder removed at the end of the run.
const TemporaryFolder& Scratch() {
  static const TemporaryFolder scratch("zv-publish-bench");
  return scratch;
}

// Where the runs keep the caption fonts they make (zvhost's web font cache): a folder of this
// run's own, which the started programs find in the environment they inherit.
void UseFontCache(const fs::path& folder) { setenv("XDG_CACHE_HOME", folder.c_str(), 1); }
const fs::path& WarmFontCache() {
  static const fs::path folder = Scratch().Path() / "font-cache";
  return folder;
}

// Written the first time a benchmark of that size asks for it, outside any time, by zvsitegen:
// a program started from this one counts this one's memory as its own until it replaces
// itself, so this one stays small.
const fs::path& SiteOf(int pages) {
  static std::map<int, fs::path> sites;
  const auto found = sites.find(pages);
  if (found != sites.end()) return found->second;
  const fs::path folder = Scratch().Path() / ("site-" + std::to_string(pages));
  RunToEnd({ZVSITEGEN_PATH, std::to_string(pages), folder.string()});
  return sites.emplace(pages, folder / "site.json").first->second;
}

// The same pages sharing the three records of the first (zvsitegen --shared-records): a site
// of 200,000 pages without its 600,000 record files.
const fs::path& SharedRecordsSiteOf(int pages) {
  static std::map<int, fs::path> sites;
  const auto found = sites.find(pages);
  if (found != sites.end()) return found->second;
  const fs::path folder = Scratch().Path() / ("shared-site-" + std::to_string(pages));
  RunToEnd({ZVSITEGEN_PATH, "--shared-records", std::to_string(pages), folder.string()});
  return sites.emplace(pages, folder / "site.json").first->second;
}

void Remove(const fs::path& folder) {
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

ChildRun Publish(int pages, const fs::path& output, const std::string& jobs) {
  std::vector<std::string> arguments = {ZVHOST_PATH, "publish", SiteOf(pages).string(), output.string()};
  if (!jobs.empty()) arguments.insert(arguments.end(), {"--jobs", jobs});
  return RunToEnd(arguments);
}

// The site as one process published it, for the copies.
const fs::path& PublishedSiteOf(int pages) {
  static std::map<int, fs::path> published;
  const auto found = published.find(pages);
  if (found != published.end()) return found->second;
  UseFontCache(WarmFontCache());
  const fs::path output = Scratch().Path() / ("published-" + std::to_string(pages));
  Publish(pages, output, "1");
  return published.emplace(pages, output).first->second;
}

void ReportRuns(benchmark::State& state, long peakKilobytes) {
  state.counters["pages"] = static_cast<double>(state.range(0));
  state.counters["peak_MB"] = static_cast<double>(peakKilobytes) / 1024;
}

// jobs empty: zvhost's default, one process per core. The site was published once before, so
// that its caption font is in the cache, as for a site published again unchanged.
void RunPublish(benchmark::State& state, const std::string& jobs) {
  const int pages = static_cast<int>(state.range(0));
  const fs::path output = Scratch().Path() / ("out-" + std::to_string(pages) + "-" + (jobs.empty() ? "all" : jobs));
  UseFontCache(WarmFontCache());
  PublishedSiteOf(pages);
  long peak = 0;
  for (auto _ : state) {
    Remove(output);
    const ChildRun run = Publish(pages, output, jobs);
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKilobytes);
  }
  Remove(output);
  ReportRuns(state, peak);
}

void BM_PublishOneProcess(benchmark::State& state) { RunPublish(state, "1"); }
void BM_PublishAllCores(benchmark::State& state) { RunPublish(state, ""); }

// The same on every core with the web font cache empty: the caption font cut down and
// compressed again, as for a site whose font or characters changed.
void BM_PublishAllCoresColdFontCache(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const fs::path output = Scratch().Path() / ("out-cold-" + std::to_string(pages));
  const fs::path cache = Scratch().Path() / "cold-font-cache";
  SiteOf(pages);
  long peak = 0;
  for (auto _ : state) {
    Remove(output);
    Remove(cache);
    UseFontCache(cache);
    const ChildRun run = Publish(pages, output, "");
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKilobytes);
  }
  UseFontCache(WarmFontCache());
  Remove(output);
  ReportRuns(state, peak);
}

void BM_CopyPublishedSite(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const fs::path& published = PublishedSiteOf(pages);
  const fs::path copy = Scratch().Path() / ("copy-" + std::to_string(pages));
  long peak = 0;
  for (auto _ : state) {
    Remove(copy);
    const ChildRun run = RunToEnd({"cp", "-r", published.string(), copy.string()});
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKilobytes);
  }
  Remove(copy);
  ReportRuns(state, peak);
}

// Sites far past any real one, to show that publishing stays linear, on every core. The output
// of 200,000 pages is 19 GB, so each runs once, alone, and scripts/bench-publish.sh leaves
// them out unless asked for.
void BM_PublishLargeSite(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const fs::path& site = SharedRecordsSiteOf(pages);
  const fs::path output = Scratch().Path() / ("out-large-" + std::to_string(pages));
  UseFontCache(WarmFontCache());
  long peak = 0;
  for (auto _ : state) {
    Remove(output);
    const ChildRun run = RunToEnd({ZVHOST_PATH, "publish", "-q", site.string(), output.string()});
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKilobytes);
    Remove(output);
  }
  ReportRuns(state, peak);
}

void SiteSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_CopyPublishedSite)->Apply(SiteSizes);
BENCHMARK(BM_PublishOneProcess)->Apply(SiteSizes);
BENCHMARK(BM_PublishAllCores)->Apply(SiteSizes);
BENCHMARK(BM_PublishAllCoresColdFontCache)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublishLargeSite)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(200000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

static const RatioRegistration kOneProcessRatio("BM_PublishOneProcess", "BM_CopyPublishedSite");
static const RatioRegistration kAllCoresRatio("BM_PublishAllCores", "BM_CopyPublishedSite");
static const RatioRegistration kColdFontCacheRatio("BM_PublishAllCoresColdFontCache", "BM_PublishAllCores");
static const GrowthRegistration kOneProcessGrowth("BM_PublishOneProcess");
static const GrowthRegistration kAllCoresGrowth("BM_PublishAllCores");
static const GrowthRegistration kCopyGrowth("BM_CopyPublishedSite");
static const GrowthRegistration kLargeSiteGrowth("BM_PublishLargeSite");
