// Pages published by several processes fail as one process publishing them fails: the same
// first failure in page order, the same message and exit code, and no output left behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"
#include "examples/sitegenerator/GeneratedSite.h"
#include "orbalis/CZelvoraExtension.h"
#include "tests/support/MenuItemOf.h"
#include "tests/support/RecordArchive.h"

namespace {

namespace fs = std::filesystem;

// Cuts a file to half its size, rounded down, so that a record ends early. The file must exist, or
// file_size throws.
void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

// Parses the site file, lets edit change the JSON in place and writes it back over the original.
void EditSite(const fs::path& siteFile, const std::function<void(nlohmann::json&)>& edit) {
  nlohmann::json site = nlohmann::json::parse(ReadBytes(siteFile));
  edit(site);
  WriteBytes(siteFile, site.dump(2));
}

// One way to spoil a freshly generated site, with the outcome expected for every number of
// processes.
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
    // The site file need not exist: exit code 2 and the option's name in the message show that the
    // command line itself was refused.
    const ZvhostResult result = RunZvhostProcess({"publish", "site.json", "out", "--jobs", jobs});
    EXPECT_EQ(result.exitCode, 2) << jobs;
    EXPECT_NE(result.err.find("--jobs"), std::string::npos) << result.err;
  }
}

namespace {

// The processes that open a file while the watch lives, as the system tells them (fanotify,
// which needs a privilege: none when the system gives no watch).
class OpeningProcesses {
 public:
  explicit OpeningProcesses(const fs::path& file) : watch_(fanotify_init(FAN_CLASS_NOTIF | FAN_NONBLOCK, O_RDONLY)) {
    if (watch_ >= 0 && fanotify_mark(watch_, FAN_MARK_ADD, FAN_OPEN, AT_FDCWD, file.c_str()) != 0) {
      close(watch_);
      watch_ = -1;
    }
  }
  ~OpeningProcesses() {
    if (watch_ >= 0) close(watch_);
  }
  OpeningProcesses(const OpeningProcesses&) = delete;
  OpeningProcesses& operator=(const OpeningProcesses&) = delete;

  bool IsWatching() const { return watch_ >= 0; }
  // The processes that opened it since the last call.
  std::set<pid_t> Take() {
    std::set<pid_t> processes;
    alignas(fanotify_event_metadata) char buffer[4096];
    for (ssize_t count; (count = read(watch_, buffer, sizeof buffer)) > 0;) {
      const auto* event = reinterpret_cast<const fanotify_event_metadata*>(buffer);
      for (ssize_t left = count; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
        processes.insert(event->pid);
        if (event->fd >= 0) close(event->fd);
      }
    }
    return processes;
  }

 private:
  int watch_;
};

}  // namespace

// Every publishing process read the icon maps again, each as large in memory as the others: a
// 10 MB map took 1.2 GB on one process and 4.5 GB on four.
TEST(ZvhostPublishJobsTest, ReadsEachIconMapOnceWhateverTheNumberOfProcesses) {
  const ScratchFolder scratch;
  const fs::path site = scratch.Path() / "site";
  for (const char* family : {"Mapped", "Unused"}) {
    fs::create_directories(site / "library" / family);
    // Written just now: a stamp so young cannot tell a change made within the file system's
    // time step, yet the workers take the map as read before they started.
    WriteBytes(site / "library" / family / "map.json", R"({"icons": {"e000": {"name": "arrow"}}})");
  }
  {
    orbalis::CZelvoraExtension menu;
    menu.iconFontFamily = u"Mapped";
    CMenuItem item = MenuItemOf(u"Home");
    item.m_strIcon = u"arrow";
    menu.menuItems = {item};
    StoreRecordFile(menu, site / "menu.rec");
  }
  // The menu is on every page but the first, which the workers publish between them.
  nlohmann::json pages = nlohmann::json::array();
  for (int page = 0; page < 24; ++page) {
    nlohmann::json objects = nlohmann::json::array();
    if (page > 0) {
      objects.push_back({{"plugin", "orbalis"},
                         {"id", "m"},
                         {"rect", {{"left", 0}, {"top", 0}, {"width", 60}, {"height", 300}}},
                         {"record", "menu.rec"}});
    }
    pages.push_back({{"file", "page" + std::to_string(page) + ".html"}, {"title", "T"}, {"objects", objects}});
  }
  WriteBytes(site / "site.xml", "<site/>");
  WriteBytes(site / "site.json",
             nlohmann::json{{"siteStructure", "site.xml"}, {"fontLibraryFolder", "library"}, {"pages", pages}}.dump());

  OpeningProcesses mapped(site / "library/Mapped/map.json");
  OpeningProcesses unused(site / "library/Unused/map.json");
  if (!mapped.IsWatching()) GTEST_SKIP() << "the system gives no watch of the processes that open a file (fanotify)";
  for (const char* jobs : {"1", "4"}) {
    SCOPED_TRACE(std::string(jobs) + " processes");
    const ZvhostResult result =
        RunZvhostProcess({"publish", (site / "site.json").string(), (scratch.Path() / "out").string(), "--jobs", jobs});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(ReadBytes(scratch.Path() / "out/page23.html").find("\\e000"), std::string::npos);
    // Read by one process: the one that started the others, before it did.
    EXPECT_EQ(mapped.Take().size(), 1u);
    // Every map of the library is read so, whichever pages use it.
    EXPECT_EQ(unused.Take().size(), 1u);
  }
}
