// zvhost serve as a designer runs it: it publishes the site into a private folder exactly as
// publish does and serves it, publishes again only the pages a change touches and tells the
// pages, shows a failure while the last good pages stay, and a stop signal ends it with exit
// code 0 and no folder left behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "CServeProcess.h"
#include "ScratchFolder.h"
#include "ZvhostProcess.h"
#include "examples/sitegenerator/GeneratedSite.h"
#include "tests/support/CLiveEvents.h"
#include "tests/support/RawHttp.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The empty line ends the request's head; HTTP/1.1 requires the Host header.
std::string Get(const std::string& path) { return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }

// A served page without the live script's element, which names the latest change.
std::string WithoutLiveScript(std::string page) {
  // The search stops at the page attribute, so one call works for each page. 11 is the length of
  // the closing tag with its line end: with start at 100 and the closing tag at 180, 91 characters
  // go. A page without the script comes back unchanged.
  const std::size_t start = page.find("<script src=\"/.zvhost/live.js\"");
  if (start != std::string::npos) page.erase(start, page.find("</script>\r\n", start) + 11 - start);
  return page;
}

// Each test works on its own copy of the demo site, so it can change or break files freely.
// Servers get a temporary folder that starts empty, so whatever is found there was left by a
// server or put there by the test.
class ZvhostServeTest : public testing::Test {
 protected:
  ZvhostServeTest() {
    fs::copy(ZV_DEMO_SOURCE_DIR, Site(), fs::copy_options::recursive);
    fs::create_directory(Temporary());
  }

  fs::path Site() const { return scratch_.Path() / "site"; }
  fs::path Temporary() const { return scratch_.Path() / "tmp"; }
  std::string SiteFile() const { return (Site() / "site.json").string(); }

  CServeProcess Serve() const {
    // Port 0 lets the system pick a free port, which the tests then ask for with Port(). TMPDIR
    // makes the server put its private folder where the test can list it.
    return CServeProcess({"serve", SiteFile(), "--port", "0"}, {"TMPDIR=" + Temporary().string()});
  }

  // The record written as zvhost writes records: through a file renamed over it.
  void Replace(const std::string& file, const std::string& bytes) const {
    const fs::path target = Site() / file;
    WriteBytes(target.string() + ".new", bytes);
    // The new file lies in the same folder, so the rename stays within one file system and the
    // server sees either the old bytes or the new ones, not a half-written file.
    fs::rename(target.string() + ".new", target);
  }

  ScratchFolder scratch_;
};

TEST_F(ZvhostServeTest, ServesWhatPublishWritesAndEndsOnEveryStopSignalLeavingNothingBehind) {
  // The reference output is written beside the site and not into it, so the served site stays as
  // it was copied.
  const ZvhostResult published = RunZvhostProcess({"publish", "-q", SiteFile(), scratch_ / "published"});
  ASSERT_EQ(published.exitCode, 0) << published.err;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    CServeProcess serve = Serve();
    const int port = serve.Port();
    ASSERT_NE(port, 0) << serve.ErrorsOnceTheySay("");
    const std::vector<std::string> folders = NamesIn(Temporary());
    // Exactly one folder must be there, as its name is not known beforehand and the path below is
    // built from it.
    ASSERT_EQ(folders.size(), 1U);
    const fs::path privateSite = Temporary() / folders[0] / "site";
    // The published files are publish's, byte for byte: the live script is in the answers only.
    EXPECT_EQ(FilesUnder(privateSite), FilesUnder(scratch_.Path() / "published"));
    const RawAnswer page = ExchangeRaw(port, Get("/about.html"));
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("<script src=\"/.zvhost/live.js\" data-page=\"about.html\""), std::string::npos);
    EXPECT_EQ(ExchangeRaw(port, Get("/files/guide.pdf")).body, ReadBytes(Site() / "files" / "guide.pdf"));

    EXPECT_EQ(serve.Stop(signal), 0) << strsignal(signal);
    EXPECT_EQ(NamesIn(Temporary()), std::vector<std::string>()) << strsignal(signal);
    // The time taken differs between runs, so it is masked as T. Comparing the whole text also
    // shows that nothing was published a second time and no error was printed.
    EXPECT_EQ(MaskPublishTime(serve.ErrorsOnceTheySay("")), "published index.html, about.html, services.html in T s\n");
  }
}

TEST_F(ZvhostServeTest, RemovesTheFoldersThatServersEndedByForceLeftBehind) {
  CServeProcess killed({"serve", SiteFile(), "--port", "0"}, {"TMPDIR=" + Temporary().string()});
  ASSERT_NE(killed.Port(), 0);
  const std::vector<std::string> left = NamesIn(Temporary());
  ASSERT_EQ(left.size(), 1u);
  // SIGKILL cannot be caught, so the server has no chance to clean up. The result follows the
  // shell's convention for a process ended by a signal: 128 + 9 = 137.
  EXPECT_EQ(killed.Stop(SIGKILL), 128 + SIGKILL);
  // Neither a folder of a process that runs, nor one that is no server's.
  const std::string running = "zvhost-serve-" + std::to_string(getpid()) + "-kept00";
  // The name carries the process id of this test, which is running while the next server starts;
  // the other folder has the prefix but no process id.
  fs::create_directory(Temporary() / running);
  fs::create_directory(Temporary() / "zvhost-serve-notes");

  CServeProcess next = Serve();
  ASSERT_NE(next.Port(), 0);
  std::vector<std::string> now = NamesIn(Temporary());
  EXPECT_EQ(std::count(now.begin(), now.end(), left[0]), 0) << "the killed server's folder is removed";
  EXPECT_EQ(std::count(now.begin(), now.end(), running), 1);
  EXPECT_EQ(std::count(now.begin(), now.end(), "zvhost-serve-notes"), 1);
  // The three are the two folders made above and the new server's own.
  EXPECT_EQ(now.size(), 3u);
  EXPECT_EQ(next.Stop(SIGINT), 0);
}

TEST_F(ZvhostServeTest, AChangePublishesAgainOnlyThePagesItTouches) {
  CServeProcess serve = Serve();
  CLiveEvents events(serve.Port());
  // The first publish counts as change 1, so the changes below are numbered from 2.
  EXPECT_NE(events.Greeting().find("\"latest\":1"), std::string::npos) << events.Greeting();
  // The cases share one server and their numbers follow on, so their order matters: a case added
  // in the middle shifts the numbers after it. The last member is the text expected directly after
  // the change number.
  const struct {
    std::string file;
    std::string change;
    std::string pages;
  } cases[] = {
      {"records/orbalis-svg.rec", "2", R"("everyPage":false,"failure":"","pages":["index.html","services.html"])"},
      {"content/about.html", "3", R"("everyPage":false,"failure":"","pages":["about.html"])"},
      {"records/varneth.rec", "4",
       R"("everyPage":false,"failure":"","pages":["index.html","about.html","services.html"])"},
      {"icon.svg", "5", R"("everyPage":true,"failure":"")"},
      {"site.json", "6", R"("everyPage":true,"failure":"")"},
  };
  for (const auto& change : cases) {
    // A file beside the inputs that is none of them changes nothing.
    Replace("records/notes.txt", "nothing");
    // The file gets its own bytes back, so being replaced is enough to count as a change. The
    // pages named are those that use the file.
    Replace(change.file, ReadBytes(Site() / change.file));
    const std::string received = events.Until("\"change\":" + change.change);
    EXPECT_NE(received.find("\"change\":" + change.change + "," + change.pages), std::string::npos)
        << change.file << ": " << received;
    // No further change may have come with this one. Had the notes file caused a publish, it would
    // have used up a number and the expected ones would no longer fit.
    EXPECT_EQ(received.find("\"change\":" + std::to_string(std::stoi(change.change) + 1)), std::string::npos)
        << change.file << ": " << received;
    events.Forget();
  }
  EXPECT_EQ(serve.Stop(SIGINT), 0);
}

TEST_F(ZvhostServeTest, AMalformedRecordIsShownWhileTheLastGoodPagesStayUntilItIsMended) {
  CServeProcess serve = Serve();
  const int port = serve.Port();
  CLiveEvents events(port);
  // The script's element names the latest change, so it would differ after the failure even though
  // the page itself stays the same.
  const std::string about = WithoutLiveScript(ExchangeRaw(port, Get("/about.html")).body);
  const std::string record = ReadBytes(Site() / "records" / "orbalis-icons.rec");

  Replace("records/orbalis-icons.rec", "not a record");
  const std::string failed = events.Until("\"change\":2");
  EXPECT_NE(failed.find(R"("failure":"zvhost: malformed record: )"), std::string::npos) << failed;
  // A failed publish still takes a change number, but it names no page as published.
  EXPECT_NE(failed.find(R"("pages":[])"), std::string::npos) << failed;
  EXPECT_NE(serve.ErrorsOnceTheySay("malformed record").find("zvhost: malformed record: "), std::string::npos);
  EXPECT_EQ(WithoutLiveScript(ExchangeRaw(port, Get("/about.html")).body), about);
  // A new page hears of the failure as soon as it listens.
  CLiveEvents later(port);
  EXPECT_NE(later.Greeting().find(R"("failure":"zvhost: malformed record: )"), std::string::npos) << later.Greeting();

  // Another change goes in meanwhile; the failure stays shown.
  Replace("content/services.html", ReadBytes(Site() / "content" / "services.html"));
  const std::string meanwhile = events.Until("\"change\":3");
  EXPECT_NE(meanwhile.find(R"("pages":["services.html"],"type")"), std::string::npos) << meanwhile;
  // Change 3 succeeds for its own page and still carries the earlier failure, because the broken
  // record has not been replaced yet.
  EXPECT_NE(meanwhile.find(R"("change":3,"everyPage":false,"failure":"zvhost: malformed record)"), std::string::npos)
      << meanwhile;

  Replace("records/orbalis-icons.rec", record);
  const std::string mended = events.Until("\"change\":4");
  // Mending the record publishes just the pages that use it, index.html and about.html, and clears
  // the failure.
  EXPECT_NE(mended.find(R"("change":4,"everyPage":false,"failure":"","pages":["index.html","about.html"])"),
            std::string::npos)
      << mended;
  EXPECT_EQ(serve.Stop(SIGINT), 0);
}

TEST_F(ZvhostServeTest, ASiteFileThatCannotBeReadIsServedWithItsFailureUntilItIsMended) {
  const std::string site = ReadBytes(SiteFile());
  // The site file is broken before the server starts, so there are no earlier good pages to fall
  // back on.
  WriteBytes(SiteFile(), "{ \"pages\": [");
  CServeProcess serve = Serve();
  const int port = serve.Port();
  ASSERT_NE(port, 0);
  CLiveEvents events(port);
  EXPECT_NE(events.Greeting().find(R"("failure":"zvhost: )"), std::string::npos) << events.Greeting();
  const RawAnswer missing = ExchangeRaw(port, Get("/"));
  // With nothing published the home page is missing, yet the answer carries the live script so
  // that an open browser page can follow the mending.
  EXPECT_EQ(missing.status, 404);
  EXPECT_NE(missing.body.find("/.zvhost/live.js"), std::string::npos) << "the page learns when the site is mended";

  Replace("site.json", site);
  const std::string mended = events.Until("\"change\":2");
  // The failed start took the first number, so the mended site is change 2, and it concerns every
  // page.
  EXPECT_NE(mended.find(R"("change":2,"everyPage":true,"failure":"")"), std::string::npos) << mended;
  EXPECT_EQ(ExchangeRaw(port, Get("/")).status, 200);
  EXPECT_EQ(serve.Stop(SIGINT), 0);
}

TEST_F(ZvhostServeTest, CtrlCInTheMiddleOfTheFirstPublishStopsItAndLeavesNothingBehind) {
  // Thousands of pages: the first publish takes seconds.
  const fs::path siteFile = WriteGeneratedSite(scratch_.Path() / "large", 5000, GeneratedRecords::kShared);
  CServeProcess serve({"serve", siteFile.string(), "--port", "0"}, {"TMPDIR=" + Temporary().string()});
  // Under way: its folder is there.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // The wait ends after ten seconds at the latest, so a server that makes no folder fails the test
  // instead of hanging it.
  while (NamesIn(Temporary()).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  const auto stopped = std::chrono::steady_clock::now();
  EXPECT_EQ(serve.Stop(SIGINT), 0);
  // The limit is measured from the signal on, so it covers both breaking off the publish and
  // removing the pages written so far.
  EXPECT_LT(std::chrono::steady_clock::now() - stopped, 5s);
  EXPECT_EQ(serve.OutputOnceItSays("", 0ms), "") << "it stopped before it served";
  EXPECT_EQ(NamesIn(Temporary()), std::vector<std::string>());
}

TEST_F(ZvhostServeTest, AMissingSiteFileOrAPortOutOfRangeStopsAtOnce) {
  // The run has to end by itself, since no signal is sent to it here. A missing file gives exit
  // code 1, while a wrong option below gives 2 and a hint at the help.
  const ZvhostResult missing = RunZvhostProcess({"serve", scratch_ / "none.json"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "zvhost: cannot read " + (scratch_ / "none.json") + ": no such file\n");
  // 65535 is the highest port number, so 70000 is out of range although it is a well-formed
  // number.
  const ZvhostResult port = RunZvhostProcess({"serve", SiteFile(), "--port", "70000"});
  EXPECT_EQ(port.exitCode, 2);
  EXPECT_EQ(port.err, "zvhost: --port must be 0 to 65535, not 70000\nTry 'zvhost serve --help'.\n");
}

}  // namespace
