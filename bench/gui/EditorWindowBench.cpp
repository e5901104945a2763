// `zvhost gui SITE` on generated sites of 100 to 100,000 pages (zvsitegen's, their pages'
// menus sharing three records), from the start of the process until its window shows: mapped
// on a display of the benchmark's own (Xvfb), with the site read, the first page's objects
// loaded and the page list filled. Each run is a process of its own, ended once its window
// shows, outside the time; the sites are written before the first run of their size.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "../GrowthTable.h"
#include "../RatioTable.h"
#include "CVirtualDisplay.h"
#include "examples/sitegenerator/GeneratedSite.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kLongestStart = std::chrono::seconds(60);
// How often a run looks whether its program ended without a window.
constexpr auto kLook = std::chrono::milliseconds(5);

const TemporaryFolder& Scratch() {
  static const TemporaryFolder scratch("zv-gui-bench");
  return scratch;
}

CVirtualDisplay& Display() {
  static CVirtualDisplay display;
  return display;
}

const fs::path& SiteOf(int pages) {
  static std::map<int, fs::path> sites;
  const auto found = sites.find(pages);
  if (found != sites.end()) return found->second;
  const fs::path site =
      WriteGeneratedSite(Scratch().Path() / ("site-" + std::to_string(pages)), pages, GeneratedRecords::kShared);
  return sites.emplace(pages, site).first->second;
}

// The environment of the benchmark, on its own display, with what Qt and the session bring
// that would make a run wait for something else left out.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> environment = {"DISPLAY=" + Display().Name(), "QT_QPA_PLATFORM=xcb",
                                          "HOME=" + Scratch().Path().string(),
                                          "XDG_RUNTIME_DIR=" + Scratch().Path().string()};
  for (const char* kept : {"PATH", "LANG", "LC_ALL"}) {
    if (const char* value = std::getenv(kept)) environment.push_back(std::string(kept) + "=" + value);
  }
  return environment;
}

pid_t StartGui(const fs::path& site) {
  static const std::vector<std::string> environment = ChildEnvironment();
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  const std::string program = ZVHOST_PATH;
  const std::string siteText = site.string();
  const char* const argv[] = {program.c_str(), "gui", siteText.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) throw std::runtime_error(std::string("cannot start zvhost: ") + std::strerror(started));
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

enum class Start { kShown, kEnded, kTooLong };

// Waits for the program's window, or for the program to end without one.
Start AwaitWindow(CVirtualDisplay& display, pid_t gui) {
  const auto giveUp = Clock::now() + kLongestStart;
  while (Clock::now() < giveUp) {
    if (display.WaitForMappedWindow(kLook)) return Start::kShown;
    if (waitpid(gui, nullptr, WNOHANG) == gui) return Start::kEnded;
  }
  return Start::kTooLong;
}

void BM_EditorWindowStart(benchmark::State& state) {
  const fs::path& site = SiteOf(static_cast<int>(state.range(0)));
  CVirtualDisplay& display = Display();
  for (auto _ : state) {
    display.Drain();
    const auto start = Clock::now();
    const pid_t gui = StartGui(site);
    const Start outcome = AwaitWindow(display, gui);
    const auto end = Clock::now();
    if (outcome == Start::kEnded) {
      state.SkipWithError("zvhost gui ended before its window showed (run it on the site to see why)");
      break;
    }
    Stop(gui);
    if (outcome == Start::kTooLong) {
      state.SkipWithError("the window did not show within a minute");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["pages"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_EditorWindowStart)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

static const GrowthRegistration kStartGrowth("BM_EditorWindowStart");
static const RatioRegistration kStartRatio("BM_EditorWindowStart/10000/manual_time",
                                           "BM_EditorWindowStart/100/manual_time");
