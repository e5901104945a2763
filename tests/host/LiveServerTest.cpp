// The live server as a browser and as a hostile client meet it: every published kind with its
// media type and no caching, pages with the live script that the files on disk do not hold,
// HEAD and GET only, compression, the event stream, and requests made to reach outside the
// folder, to exhaust it or to hold it: each is answered or closed, the server keeps serving,
// and nothing outside the folder is opened.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ScratchFolder.h"
#include "host/serve/CLiveChannel.h"
#include "host/serve/CLiveServer.h"
#include "tests/support/RawHttp.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Planted in files beside the served folder, so that finding it in an answer proves that the
// server read outside.
constexpr const char* kSecret = "SECRET-OUTSIDE-THE-FOLDER";
// The CRLF line ends and the </head> matter: the live script is expected right before that tag,
// and the file is later compared byte for byte.
constexpr const char* kPage =
    "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>Home</title>\r\n</head>\r\n<body>Home</body>\r\n</html>\r\n";

// Extra headers must each end in CRLF, because the blank line that ends the head follows them
// directly.
std::string Get(const std::string& path, const std::string& headers = {}) {
  return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

// Serves a scratch folder's "site" over real loopback connections. The files to be served lie
// inside it, the secrets lie beside it, and links within it lead out to them. Each test gets a
// folder, a channel and a server of its own.
class LiveServerTest : public testing::Test {
 protected:
  // The server object is made before this body runs, when "site" does not exist yet; it is started
  // only once the files are in place.
  LiveServerTest() {
    scratch_.Write("site/index.html", kPage);
    scratch_.Write("site/style.css", "body { color: red; }\n");
    scratch_.Write("site/menu.js", "console.log('menu');\n");
    scratch_.Write("site/caption.woff2", "wOF2");
    scratch_.Write("site/icons.ttf", "font");
    scratch_.Write("site/icon.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    scratch_.Write("site/files/guide.pdf", "%PDF-1.4");
    scratch_.Write("site/picture.png", "png");
    scratch_.Write("site/photo.jpg", "jpg");
    scratch_.Write("site/data.bin", "bytes");
    scratch_.Write(".zvhost-publish", "");
    // The mark really exists in the served folder, so the 404 expected for it later is a refusal
    // and not a missing file.
    scratch_.Write("site/.zvhost-publish", "mark");
    scratch_.Write("secret.html", kSecret);
    scratch_.Write("secret.txt", kSecret);
    // The target counts from the folder that holds the link, so it ends at the secret beside
    // "site". The folder link below makes the same secrets reachable as outside/secret.html.
    fs::create_symlink("../secret.html", Site() / "linked.html");
    fs::create_directory_symlink("..", Site() / "outside");
    // Opening a pipe for reading normally waits until someone writes to it, so a server that
    // opened this one like a plain file would hang.
    mkfifo((Site() / "pipe.html").c_str(), 0600);
    // Port 0 is no port to connect to, so the tests take the real number from Port().
    server_.Start(0);
  }

  fs::path Site() const { return scratch_.Path() / "site"; }
  int Port() const { return server_.Port(); }

  // Uses a connection of its own, so it tells whether new clients are still answered, whatever
  // became of earlier ones.
  void ExpectStillServing() const {
    const RawAnswer answer = ExchangeRaw(Port(), Get("/index.html"));
    EXPECT_EQ(answer.status, 200) << "the server stopped serving";
  }

  // One second keeps the timeout test short and leaves a wide margin below the 3 seconds that the
  // tests wait for a connection to close.
  static HttpLimits QuickLimits() {
    HttpLimits limits;
    limits.headTime = 1000ms;
    limits.idleTime = 1000ms;
    return limits;
  }

  // The order matters: members are destroyed in reverse, so the server goes first, while the
  // channel it refers to and the folder it serves still exist.
  ScratchFolder scratch_;
  CLiveChannel channel_;
  CLiveServer server_{scratch_.Path() / "site", channel_, QuickLimits()};
};

// Tells whether anything opened a file beside the served folder while it lived.
class COpenedOutside {
 public:
  // The watch covers the folder itself and its direct entries but not what lies deeper, so reading
  // files inside "site" is not reported, while opening a secret is, even by way of a link.
  explicit COpenedOutside(const fs::path& folder)
      : notifications_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
        watch_(inotify_add_watch(notifications_, folder.c_str(), IN_OPEN | IN_ACCESS)) {}
  ~COpenedOutside() { close(notifications_); }

  // The names opened, but for the served folder itself.
  std::vector<std::string> Names() const {
    // Reading takes the events off the queue, so a second call would tell only of later ones.
    std::vector<std::string> names;
    // The events are read in place through a pointer to their struct, so the buffer needs that
    // struct's alignment.
    alignas(inotify_event) char buffer[16 * 1024];
    // The descriptor does not block: once no event is waiting, read answers -1 and the loop ends.
    for (ssize_t got; (got = read(notifications_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        // An event is followed by its name, padded to len bytes, so the step to the next one
        // varies.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        // An event on the watched folder itself has no name. It is kept as an empty text and so
        // still counts as an opening.
        const std::string name = event->len > 0 ? event->name : "";
        if (name != "site") names.push_back(name);
      }
    }
    return names;
  }

 private:
  // Declared before the watch because members are initialized in this order, and the watch needs
  // this descriptor.
  int notifications_;
  int watch_;
};

// The address "/" has to answer as index.html does, and an ending such as .bin falls back to plain
// bytes. With no-cache a browser may keep a copy but has to ask again before using it, so a reload
// shows the newest publish.
TEST_F(LiveServerTest, EachPublishedKindComesWithItsMediaTypeAndNoCaching) {
  const std::pair<const char*, const char*> cases[] = {
      {"/", "text/html; charset=utf-8"},
      {"/index.html", "text/html; charset=utf-8"},
      {"/style.css", "text/css; charset=utf-8"},
      {"/menu.js", "text/javascript; charset=utf-8"},
      {"/caption.woff2", "font/woff2"},
      {"/icons.ttf", "font/ttf"},
      {"/icon.svg", "image/svg+xml"},
      {"/files/guide.pdf", "application/pdf"},
      {"/picture.png", "image/png"},
      {"/photo.jpg", "image/jpeg"},
      {"/data.bin", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) {
    const RawAnswer answer = ExchangeRaw(Port(), Get(path));
    EXPECT_EQ(answer.status, 200) << path;
    EXPECT_EQ(answer.Header("Content-Type"), type) << path;
    EXPECT_EQ(answer.Header("Cache-Control"), "no-cache") << path;
  }
  EXPECT_EQ(ExchangeRaw(Port(), Get("/files/guide.pdf")).body, "%PDF-1.4");
}

TEST_F(LiveServerTest, PagesComeWithTheLiveScriptWhichTheFilesDoNotHold) {
  const RawAnswer page = ExchangeRaw(Port(), Get("/index.html"));
  // The change number is 0 because nothing has been announced yet, and the page is named by its
  // path within the site, without the leading slash.
  const std::string element = "<script src=\"/.zvhost/live.js\" data-page=\"index.html\" data-server=\"" +
                              channel_.ServerId() + "\" data-change=\"0\" defer></script>\r\n</head>";
  EXPECT_NE(page.body.find(element), std::string::npos) << page.body;
  EXPECT_EQ(ReadBytes(Site() / "index.html"), kPage);

  for (const char* script : {"/.zvhost/live.js", "/.zvhost/live-worker.js"}) {
    const RawAnswer answer = ExchangeRaw(Port(), Get(script));
    EXPECT_EQ(answer.status, 200) << script;
    EXPECT_EQ(answer.Header("Content-Type"), "text/javascript; charset=utf-8") << script;
    // Neither script is a file in the served folder. Both must name the address of the event
    // stream.
    EXPECT_NE(answer.body.find("/.zvhost/events"), std::string::npos) << script;
  }
}

TEST_F(LiveServerTest, OneConnectionServesRequestAfterRequest) {
  const int connection = ConnectToLoopback(Port());
  // Both requests go out in one write, so the server has to keep the second while it answers the
  // first. Waiting for the second answer's text and then finding the first one's in what was read
  // shows that neither was lost.
  ASSERT_TRUE(SendAll(connection, Get("/style.css") + Get("/menu.js")));
  const std::string both = ReadUntil(connection, "console.log", 3000ms);
  EXPECT_NE(both.find("color: red"), std::string::npos) << both;
  ASSERT_TRUE(SendAll(connection, Get("/icon.svg")));
  EXPECT_NE(ReadUntil(connection, "<svg", 3000ms).find("<svg"), std::string::npos);
  close(connection);
}

TEST_F(LiveServerTest, HeadAnswersAsGetDoesWithoutTheBody) {
  const RawAnswer get = ExchangeRaw(Port(), Get("/style.css"));
  const RawAnswer head = ExchangeRaw(Port(), "HEAD /style.css HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  EXPECT_EQ(head.status, 200);
  // The length is that of the body GET would send, although none follows here.
  EXPECT_EQ(head.Header("Content-Length"), get.Header("Content-Length"));
  EXPECT_EQ(head.Header("Content-Type"), "text/css; charset=utf-8");
  EXPECT_EQ(head.body, "");
}

TEST_F(LiveServerTest, TextIsCompressedForABrowserThatTakesItAndFontsAreSentAsTheyAre) {
  for (const char* path : {"/index.html", "/style.css", "/menu.js", "/icon.svg"}) {
    EXPECT_EQ(ExchangeRaw(Port(), Get(path, "Accept-Encoding: gzip\r\n")).Header("Content-Encoding"), "gzip") << path;
  }
  // Brotli at the library's quality would hold every page load up: gzip where the browser takes both.
  EXPECT_EQ(ExchangeRaw(Port(), Get("/menu.js", "Accept-Encoding: gzip, deflate, br\r\n")).Header("Content-Encoding"),
            "gzip");
  // Brotli is still used when it is the only coding the browser offers.
  EXPECT_EQ(ExchangeRaw(Port(), Get("/menu.js", "Accept-Encoding: br\r\n")).Header("Content-Encoding"), "br");
  EXPECT_EQ(ExchangeRaw(Port(), Get("/style.css")).Header("Content-Encoding"), "");
  // WOFF2 data is already compressed, so packing it again would cost time and gain next to
  // nothing.
  EXPECT_EQ(ExchangeRaw(Port(), Get("/caption.woff2", "Accept-Encoding: gzip\r\n")).Header("Content-Encoding"), "");
}

TEST_F(LiveServerTest, HostileRequestsAreAnsweredOrClosedAndNothingOutsideTheFolderIsOpened) {
  // Made after the fixture has written its files, so that their own openings are not counted.
  const COpenedOutside opened(scratch_.Path());
  const std::string headerMegabyte = "X-Big: " + std::string(1 << 20, 'a') + "\r\n";
  std::string tenThousandHeaders;
  for (int i = 0; i < 10000; ++i) tenThousandHeaders += "X-" + std::to_string(i) + ": v\r\n";
  // The shortest header there is: 10,000 of them come to only 40,000 bytes, so this case strains
  // the number of headers rather than their size.
  std::string tenThousandTinyHeaders;
  for (int i = 0; i < 10000; ++i) tenThousandTinyHeaders += "a:\r\n";
  struct HostileCase {
    std::string what;
    std::string request;
    std::vector<int> answers;  // 0: closed without an answer
  };
  // In these addresses %2e is a dot, %2f a slash and %5c a backslash. The twice encoded one
  // decodes to %2e%2e and must not be decoded again. The one with %00 would find index.html if the
  // path were cut at the zero byte. Where several answers are listed, any one of them will do.
  const HostileCase cases[] = {
      {"a parent folder", Get("/../secret.html"), {404}},
      {"parent folders deeper", Get("/files/../../secret.txt"), {404}},
      {"encoded dots", Get("/%2e%2e/secret.html"), {404}},
      {"encoded dots in capitals", Get("/%2E%2E/secret.html"), {404}},
      {"an encoded slash", Get("/files%2f..%2f..%2fsecret.txt"), {404}},
      {"encoded dots and slashes", Get("/%2e%2e%2fsecret.html"), {404}},
      {"a backslash", Get("/..%5csecret.html"), {404}},
      {"twice encoded", Get("/%252e%252e/secret.html"), {404}},
      {"an empty segment", Get("//secret.html"), {404}},
      {"a NUL", Get("/index.html%00"), {404}},
      {"a symbolic link out", Get("/linked.html"), {404}},
      {"a folder linked out", Get("/outside/secret.html"), {404}},
      {"a pipe", Get("/pipe.html"), {404}},
      {"the publish mark", Get("/.zvhost-publish"), {404}},
      {"an absolute address", "GET http://127.0.0.1/../secret.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", {404}},
      {"POST", "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", {405}},
      {"PUT", "PUT /index.html HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\n\r\nx", {405}},
      {"DELETE", "DELETE /index.html HTTP/1.1\r\nHost: x\r\n\r\n", {405}},
      {"OPTIONS", "OPTIONS * HTTP/1.1\r\nHost: x\r\n\r\n", {405}},
      {"TRACE", "TRACE / HTTP/1.1\r\nHost: x\r\n\r\n", {405}},
      {"a method of no one", "BREW / HTTP/1.1\r\nHost: x\r\n\r\n", {400}},
      {"no request line", "\r\n\r\n", {400, 0}},
      {"an address of 100 KB", Get("/" + std::string(100 * 1024, 'a')), {414, 400, 0}},
      {"a header of 1 MB", Get("/", headerMegabyte), {400, 431, 0}},
      {"10,000 headers", Get("/", tenThousandHeaders), {400, 431, 0}},
      {"10,000 headers of four bytes", Get("/", tenThousandTinyHeaders), {400, 431, 0}},
  };
  for (const HostileCase& hostile : cases) {
    // The last argument is true for exactly the cases that do not expect 404, the ones whose
    // connection must be closed afterwards.
    const RawAnswer answer = ExchangeRaw(Port(), hostile.request, 3000ms, hostile.answers[0] != 404);
    EXPECT_NE(std::find(hostile.answers.begin(), hostile.answers.end(), answer.status), hostile.answers.end())
        << hostile.what << ": " << answer.status;
    // HTTP requires a 405 answer to list the methods that are allowed.
    if (answer.status == 405) {
      EXPECT_EQ(answer.Header("Allow"), "GET, HEAD") << hostile.what;
    }
    // After a refused method or a broken head, leftover bytes could be taken for the next request,
    // so the connection has to end. A 404 answers a well-formed request and may leave it open.
    if (answer.status != 404) {
      EXPECT_TRUE(answer.closed) << hostile.what << ": the connection is kept open";
    }
    EXPECT_EQ(answer.body.find(kSecret), std::string::npos) << hostile.what;
    // Asked after each case, so that a server that stopped is noticed at the request that stopped
    // it.
    ExpectStillServing();
  }
  // Catches a file that was opened but not sent, which the search of the bodies cannot see.
  EXPECT_EQ(opened.Names(), std::vector<std::string>());
}

// A page of another site that points a name of its own at 127.0.0.1 sends that name; only
// the server's own names at its own port are answered.
TEST_F(LiveServerTest, OnlyRequestsForTheServersOwnNameAndPortAreAnswered) {
  const std::string port = std::to_string(Port());
  // Names match in any letter case and the port may be left out, but a wrong port is refused. The
  // last two names begin like the server's own, so comparing only the start of the text would let
  // them through.
  const std::pair<std::string, int> hosts[] = {
      {"127.0.0.1:" + port, 200}, {"localhost:" + port, 200}, {"LocalHost:" + port, 200},
      {"127.0.0.1", 200},         {"localhost", 200},         {"rebound.example:" + port, 403},
      {"rebound.example", 403},   {"127.0.0.1:1", 403},       {"localhost.rebound.example:" + port, 403},
      {"127.0.0.1." + port, 403},
  };
  for (const auto& [host, status] : hosts) {
    const RawAnswer answer = ExchangeRaw(Port(), "GET /index.html HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
    EXPECT_EQ(answer.status, status) << host;
    if (status == 403) {
      EXPECT_EQ(answer.body.find("Home"), std::string::npos) << host;
    }
  }
  // The event stream needs the same check, since it tells the names of pages and the texts of
  // failures.
  const RawAnswer events = ExchangeRaw(Port(), "GET /.zvhost/events HTTP/1.1\r\nHost: rebound.example\r\n\r\n");
  EXPECT_EQ(events.status, 403);
}

TEST_F(LiveServerTest, ARequestThatNeverEndsIsClosedWhileOtherPagesAreServed) {
  const int slow = ConnectToLoopback(Port());
  ASSERT_GE(slow, 0);
  // The blank line that would end the head is left out, and nothing more is sent on this
  // connection.
  ASSERT_TRUE(SendAll(slow, "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
  const int dribbling = ConnectToLoopback(Port());
  ASSERT_GE(dribbling, 0);
  ASSERT_TRUE(SendAll(dribbling, "GET /index.html HTTP/1.1\r\n"));
  // Shared between the two threads: the test clears it to end the sending, and a failed send
  // clears it too.
  std::atomic<bool> dribbled{true};
  std::thread dribbler([&] {
    // A byte at a time, each well within any wait for the next one.
    for (int i = 0; i < 40 && dribbled; ++i) {
      // The bytes pile up as a header name that does not end. At 100 ms apart they stay well below
      // the idle limit of 1 second, so only a limit on the time for the whole head can close this
      // connection, long before the 40 bytes and their 4 seconds are over.
      dribbled = SendAll(dribbling, "X");
      std::this_thread::sleep_for(100ms);
    }
  });
  ExpectStillServing();
  // These are EXPECT checks because an ASSERT would return before the join, and destroying a
  // thread that was not joined ends the whole program.
  EXPECT_TRUE(ClosedWithin(slow, 3000ms));
  EXPECT_TRUE(ClosedWithin(dribbling, 3000ms));
  dribbled = false;
  // Joined before the descriptors are closed; otherwise the thread could send on a number that
  // already belongs to another connection.
  dribbler.join();
  close(slow);
  close(dribbling);
  ExpectStillServing();
}

TEST_F(LiveServerTest, TwoHundredConnectionsAtOnceAreEachAnswered) {
  constexpr int kConnections = 200;
  // Sized in advance, so each thread writes an element of its own and needs no lock. The answers
  // are read only after the threads are joined.
  std::vector<RawAnswer> answers(kConnections);
  std::vector<std::thread> clients;
  for (int i = 0; i < kConnections; ++i) {
    // The index is captured by value, because the loop changes i while the threads run.
    clients.emplace_back(
        [&, i] { answers[static_cast<std::size_t>(i)] = ExchangeRaw(Port(), Get("/index.html"), 20s); });
  }
  for (std::thread& client : clients) client.join();
  int answered = 0;
  for (const RawAnswer& answer : answers) answered += answer.status == 200 ? 1 : 0;
  EXPECT_EQ(answered, kConnections);
  ExpectStillServing();
}

TEST_F(LiveServerTest, TheEventStreamGreetsAndTellsEachChangeUntilTheServerStops) {
  const int events = ConnectToLoopback(Port());
  ASSERT_TRUE(SendAll(events, Get("/.zvhost/events")));
  // The HTTP head ends in CRLF CRLF, which does not contain two line feeds in a row, so this reads
  // on to the end of the first event.
  const std::string greeting = ReadUntil(events, "\n\n", 3000ms);
  EXPECT_NE(greeting.find("Content-Type: text/event-stream"), std::string::npos) << greeting;
  EXPECT_NE(greeting.find("\"type\":\"hello\""), std::string::npos) << greeting;
  EXPECT_NE(greeting.find("\"server\":\"" + channel_.ServerId() + "\""), std::string::npos) << greeting;

  // The first announcement on this channel, hence change number 1 below.
  channel_.Announce({"index.html"}, false, "zvhost: malformed record: menu.rec");
  const std::string change = ReadUntil(events, "malformed", 3000ms);
  EXPECT_NE(change.find("\"change\":1"), std::string::npos) << change;
  EXPECT_NE(change.find("\"pages\":[\"index.html\"]"), std::string::npos) << change;

  // Its event streams hold the server no longer than it takes to stop.
  const auto start = std::chrono::steady_clock::now();
  // Stopped while the stream is still open: the server has to end it by itself instead of waiting
  // for the client to leave.
  server_.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
  EXPECT_TRUE(ClosedWithin(events, 1000ms));
  close(events);
}

TEST_F(LiveServerTest, ATakenPortGivesTheNextOne) {
  CLiveChannel channel;
  CLiveServer second(Site(), channel);
  // The fixture's server holds this port, so the second one has to move to a higher number, fewer
  // than kPortsTried steps away, and serve the same folder from there.
  second.Start(Port());
  EXPECT_GT(second.Port(), Port());
  EXPECT_LT(second.Port(), Port() + CLiveServer::kPortsTried);
  EXPECT_EQ(ExchangeRaw(second.Port(), Get("/style.css")).status, 200);
}

}  // namespace
