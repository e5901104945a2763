#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ScratchFolder.h"
#include "TestPlugins.h"
#include "ZvhostProcess.h"
#include "host/base/MessageText.h"

namespace {

namespace fs = std::filesystem;

// A two-page site in a folder of its own; the one object of the second page reads
// "broken.rec", which starts as a good record.
class ZvhostPublishTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(siteFolder());
    WriteBytes(siteFolder() / "site.xml",
               "<site><page name=\"Home\" url=\"./index.html\"/><page name=\"Two\" url=\"./two.html\"/></site>\n");
    WriteBytes(siteFolder() / "site.json", R"({
  "siteStructure": "site.xml",
  "pages": [
    {"file": "index.html", "title": "Home", "objects": [
      {"plugin": "orbalis", "id": "round", "rect": {"left": 900, "top": 20, "width": 60, "height": 300},
       "record": "good.rec"}]},
    {"file": "two.html", "title": "Two", "objects": [
      {"plugin": "varneth", "id": "broken", "rect": {"left": 20, "top": 20, "width": 48, "height": 48},
       "record": "broken.rec"}]}
  ]
})");
    NewRecord("orbalis", "good.rec");
    goodVarnethRecord_ = NewRecord("varneth", "broken.rec");
  }

  std::string NewRecord(const std::string& plugin, const std::string& name) {
    const ZvhostResult result = RunZvhostProcess({"new", plugin, (siteFolder() / name).string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return ReadBytes(siteFolder() / name);
  }

  fs::path siteFolder() const { return scratch_.Path() / "site"; }
  fs::path output() const { return scratch_.Path() / "out"; }
  ZvhostResult Publish() const {
    return RunZvhostProcess({"publish", (siteFolder() / "site.json").string(), output().string()});
  }

  ScratchFolder scratch_;
  std::string goodVarnethRecord_;
};

}  // namespace

TEST_F(ZvhostPublishTest, PublishesTheSiteWhenEveryRecordIsSound) {
  const ZvhostResult result = Publish();
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, (output() / "index.html").string() + "\n" + (output() / "two.html").string() + "\n");
  EXPECT_TRUE(fs::is_regular_file(output() / "two.html"));
}

// A record that ends early and one with bytes after its end: publishing stops with one line
// that names the record file and the object, exits 3 and writes no page at all, although the
// first page had nothing wrong with it.
// A site of 5,000 pages printed 5,000 paths and nothing that told how it went.
TEST_F(ZvhostPublishTest, PrintsEachPageUnlessQuietAndASummaryOnStandardError) {
  const std::string summary = "published 2 pages into " + output().string() + " in T s\n";
  const std::string site = (siteFolder() / "site.json").string();
  const ZvhostResult loud = RunZvhostProcess({"publish", site, output().string()});
  EXPECT_EQ(loud.exitCode, 0) << loud.err;
  EXPECT_EQ(loud.out, (output() / "index.html").string() + "\n" + (output() / "two.html").string() + "\n");
  EXPECT_EQ(MaskPublishTime(loud.err), summary);
  for (const char* quiet : {"-q", "--quiet"}) {
    const ZvhostResult result = RunZvhostProcess({"publish", quiet, site, output().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "") << quiet;
    EXPECT_EQ(MaskPublishTime(result.err), summary) << quiet;
  }
}

TEST_F(ZvhostPublishTest, StopsAtAMalformedRecordNamingTheFileAndTheObjectAndWritesNothing) {
  const std::string broken = (siteFolder() / "broken.rec").string();
  for (const std::string& record :
       {goodVarnethRecord_.substr(0, goodVarnethRecord_.size() / 2), goodVarnethRecord_ + "xyz"}) {
    SCOPED_TRACE(record.size());
    WriteBytes(broken, record);
    const ZvhostResult result = Publish();
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("zvhost: malformed record: " + broken + ", the record of object \"broken\""))
        << result.err;
    EXPECT_NE(result.err.find("on page two.html"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_FALSE(fs::exists(output()));
    EXPECT_EQ(NamesIn(scratch_.Path()), std::vector<std::string>{"site"}) << "nothing left beside the output";
  }
}

TEST_F(ZvhostPublishTest, KeepsTheSiteOfTheLastPublishingWhenARecordIsMalformed) {
  ASSERT_EQ(Publish().exitCode, 0);
  const std::map<std::string, std::string> published = FilesUnder(output());
  ASSERT_TRUE(published.contains("index.html"));

  WriteBytes(siteFolder() / "broken.rec", goodVarnethRecord_.substr(0, 7));
  EXPECT_EQ(Publish().exitCode, 3);
  EXPECT_EQ(FilesUnder(output()), published);
  EXPECT_EQ(NamesIn(scratch_.Path()), (std::vector<std::string>{"out", "site"}));
}

namespace {

// A one-page site around one object's fields, in a folder of its own.
class ZvhostPublishInputTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(site());
    WriteBytes(site() / "site.xml", "<site><page name=\"Home\" url=\"./index.html\"/></site>");
  }

  // pages: the JSON list of pages.
  void WriteSite(const std::string& pages, const std::string& rules = "[]") const {
    WriteBytes(site() / "site.json",
               R"({"siteStructure": "site.xml", "publishFolders": )" + rules + R"(, "pages": )" + pages + "}");
  }
  static std::string OnePage(const std::string& file, const std::string& object) {
    return R"([{"file": ")" + file + R"(", "title": "T", "objects": [)" + object + "]}]";
  }
  static std::string Object(const std::string& plugin, const std::string& extra = "") {
    return R"({"plugin": ")" + plugin + R"(", "id": "m", "rect": {"left": 0, "top": 0, "width": 60, "height": 300})" +
           extra + "}";
  }
  // A record of a new object of the plug-in whose link N leads to each address in turn.
  std::string RecordLinkingTo(const std::string& plugin, const std::vector<std::string>& addresses,
                              const std::string& name) const {
    std::vector<std::string> arguments = {"dump", plugin};
    for (std::size_t i = 0; i < addresses.size(); ++i) {
      arguments.insert(arguments.end(), {"--set-url", std::to_string(i) + "=" + addresses[i]});
    }
    arguments.push_back("record");
    const ZvhostResult result = RunZvhostProcess(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    WriteBytes(site() / name, result.out);
    return name;
  }

  fs::path site() const { return scratch_.Path() / "site"; }
  std::string siteFile() const { return (site() / "site.json").string(); }
  fs::path output() const { return scratch_.Path() / "out"; }
  ZvhostResult Publish() const { return RunZvhostProcess({"publish", siteFile(), output().string()}); }

  ScratchFolder scratch_;
};

}  // namespace

// A typing error in a record path published a new object's default menu and succeeded. The
// record is found missing when its page is published, and told as the site file's reader does.
TEST_F(ZvhostPublishInputTest, RefusesARecordFileThatIsNotThere) {
  fs::create_directory(site() / "folder.rec");
  WriteBytes(site() / "file", "");
  const struct {
    std::string record;
    std::string problem;
  } cases[] = {
      {"menu-typo.rec", "no such file"},
      {"file/menu.rec", "no such file"},
      {"folder.rec", "not a regular file"},
  };
  for (const auto& c : cases) {
    WriteSite(OnePage("index.html", Object("orbalis", R"(, "record": ")" + c.record + R"(")")));
    const ZvhostResult result = Publish();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "zvhost: " + siteFile() + ": pages[0].objects[0].record: " + c.problem + ": " +
                              (site() / c.record).string() + "\n");
    EXPECT_FALSE(fs::exists(output()));
  }
}

// A path in a site file had zvhost load, and so run, a library of the site's own.
TEST_F(ZvhostPublishInputTest, NamesPluginsOfThePluginFolderOnly) {
  fs::copy_file(kNotAPluginFile, site() / "evil.zvx");
  const std::string refusal =
      " is not a plug-in of the plug-in folder; give orbalis, varneth, or the name of a plug-in file in the "
      "plug-in folder (.zvx, .zvx64, .uzvx)\n";
  for (const std::string& plugin :
       {std::string("./evil.zvx"), std::string("../site/evil.zvx"), (site() / "evil.zvx").string(), kOrbalisFile,
        std::string("evil.so"), std::string("Orbalis"), std::string(".zvx")}) {
    SCOPED_TRACE(plugin);
    WriteSite(OnePage("index.html", Object(plugin)));
    const ZvhostResult result = Publish();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "zvhost: " + siteFile() + ": pages[0].objects[0].plugin: \"" + plugin + "\"" + refusal);
  }
  // A plain file name is looked for in the plug-in folder, never beside the site file.
  WriteSite(OnePage("index.html", Object("evil.zvx")));
  const ZvhostResult result = Publish();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "zvhost: " + siteFile() + ": pages[0].objects[0].plugin: plug-in file not found: " +
                            (fs::path(kPluginFolder) / "evil.zvx").lexically_normal().string() + "\n");
  EXPECT_FALSE(fs::exists(output()));
}

// "evil.sh\u0000.html" passed the ".html" check and was written as "evil.sh".
TEST_F(ZvhostPublishInputTest, RefusesPageFileNamesWithControlCharacters) {
  for (const char* file :
       {"evil.sh\\u0000.html", "index.html\\u0000.html", "tab\\t.html", "bell\\u0007.html", "delete\\u007f.html"}) {
    SCOPED_TRACE(file);
    WriteSite(OnePage(file, Object("orbalis")));
    const ZvhostResult result = Publish();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "zvhost: " + siteFile() +
                              ": pages[0].file: must be a file name ending in .html or .htm, not starting with a dot, "
                              "without folders or control characters\n");
  }
  EXPECT_FALSE(fs::exists(output()));
}

// Missing files, folders, pipes and devices were passed over without a word, leaving broken
// links: each is one warning line naming the object and the link, and the pages are published.
TEST_F(ZvhostPublishInputTest, WarnsOfEachLinkedFileThatCannotBePublishedAndGoesOn) {
  fs::create_directory(site() / "folder.pdf");
  ASSERT_EQ(mkfifo((site() / "pipe.pdf").c_str(), 0600), 0);
  WriteBytes(site() / "guide.pdf", "guide");
  const std::vector<std::string> addresses = {
      "file://" + (site() / "gone.pdf").string(), "file://" + (site() / "folder.pdf").string(),
      "file://" + (site() / "pipe.pdf").string(), "file:///dev/zero", "file://" + (site() / "guide.pdf").string()};
  const std::string record = RecordLinkingTo("orbalis", addresses, "menu.rec");
  WriteSite(OnePage("index.html", Object("orbalis", R"(, "record": ")" + record + "\"")));

  const ZvhostResult result = Publish();
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const std::string object = "zvhost: warning: " + siteFile() + ": pages[0].objects[0]: link ";
  const auto warning = [&](int link, const std::string& path, const std::string& reason) {
    return object + std::to_string(link) + " " + QuotedText("file://" + path) + " is not published: " + path + ": " +
           reason + "\n";
  };
  EXPECT_EQ(MaskPublishTime(result.err), warning(0, (site() / "gone.pdf").string(), "no such file") +
                                             warning(1, (site() / "folder.pdf").string(), "it is a folder") +
                                             warning(2, (site() / "pipe.pdf").string(), "it is not a regular file") +
                                             warning(3, "/dev/zero", "it is not a regular file") +
                                             "published 1 page into " + output().string() + " in T s, 4 warnings\n");
  EXPECT_EQ(ReadBytes(output() / "guide.pdf"), "guide");
  for (const char* name : {"gone.pdf", "folder.pdf", "pipe.pdf", "zero"})
    EXPECT_FALSE(fs::exists(output() / name)) << name;
}

// A linked file replaced another page's index.html, or the jQuery the pages load.
TEST_F(ZvhostPublishInputTest, RefusesALinkedFileThatWouldReplaceAPageAResourceOrAnotherFile) {
  fs::create_directories(site() / "a");
  fs::create_directories(site() / "b");
  WriteBytes(site() / "a" / "index.html", "not the page");
  WriteBytes(site() / "a" / "jquery-1.12.4.min.js", "not jQuery");
  WriteBytes(site() / "a" / "report.pdf", "report a");
  WriteBytes(site() / "b" / "report.pdf", "report b");
  const std::string a = (site() / "a").string();
  const std::string b = (site() / "b").string();
  const std::string object = siteFile() + ": pages[0].objects[0]";
  const struct {
    std::vector<std::string> addresses;
    std::string error;
  } cases[] = {
      {{"file://" + a + "/index.html"},
       "two files would be published as index.html: the page of pages[0] and the file " + a + "/index.html of link 0 " +
           QuotedText("file://" + a + "/index.html") + " of " + object},
      {{"file://" + a + "/jquery-1.12.4.min.js"},
       "two files would be published as jquery-1.12.4.min.js: the file " + a + "/jquery-1.12.4.min.js of link 0 " +
           QuotedText("file://" + a + "/jquery-1.12.4.min.js") + " of " + object + " and " +
           (fs::path(ZV_SHARED_FILES_DIR) / "jquery-1.12.4.min.js").string()},
      {{"file://" + a + "/report.pdf", "file://" + b + "/report.pdf"},
       "two files would be published as files/report.pdf: the file " + a + "/report.pdf of link 0 " +
           QuotedText("file://" + a + "/report.pdf") + " of " + object + " and the file " + b +
           "/report.pdf of link 1 " + QuotedText("file://" + b + "/report.pdf") + " of " + object},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.addresses[0]);
    WriteSite(OnePage("index.html", Object("orbalis", R"(, "record": ")" +
                                                          RecordLinkingTo("orbalis", c.addresses, "menu.rec") + "\"")),
              R"(["pdf|files"])");
    const ZvhostResult result = Publish();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "zvhost: " + c.error + "\n");
    EXPECT_FALSE(fs::exists(output()));
  }

  // The same file twice, and two files of the same bytes, are one published file.
  WriteBytes(site() / "b" / "report.pdf", "report a");
  WriteSite(OnePage("index.html",
                    Object("orbalis", R"(, "record": ")" +
                                          RecordLinkingTo("orbalis",
                                                          {"file://" + a + "/report.pdf", "file://" + b + "/report.pdf",
                                                           "file://" + a + "/report.pdf"},
                                                          "menu.rec") +
                                          "\"")),
            R"(["pdf|files"])");
  const ZvhostResult result = Publish();
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(MaskPublishTime(result.err), "published 1 page into " + output().string() + " in T s\n");
  EXPECT_EQ(ReadBytes(output() / "files" / "report.pdf"), "report a");
}

// Pages published by several processes hand their linked files and warnings back with their
// results: the same lines, in page order, whatever the number of processes.
TEST_F(ZvhostPublishInputTest, ReportsLinkedFilesAlikeWithOneProcessAndWithSeveral) {
  fs::create_directories(site() / "elsewhere");
  WriteBytes(site() / "elsewhere" / "index.html", "not the page");
  const std::string missing = RecordLinkingTo("orbalis", {"file://" + (site() / "gone.pdf").string()}, "missing.rec");
  const std::string replacing =
      RecordLinkingTo("varneth", {"file://" + (site() / "elsewhere" / "index.html").string()}, "replacing.rec");
  WriteBytes(site() / "site.json", R"({"siteStructure": "site.xml", "pages": [
    {"file": "index.html", "title": "One", "objects": [)" +
                                       Object("orbalis", R"(, "record": ")" + missing + "\"") + R"(]},
    {"file": "two.html", "title": "Two", "objects": [)" +
                                       Object("varneth", R"(, "record": ")" + replacing + "\"") + R"(]}]})");
  const std::string expected =
      "zvhost: warning: " + siteFile() + ": pages[0].objects[0]: link 0 " +
      QuotedText("file://" + (site() / "gone.pdf").string()) + " is not published: " + (site() / "gone.pdf").string() +
      ": no such file\n" + "zvhost: two files would be published as index.html: the page of pages[0] and the file " +
      (site() / "elsewhere" / "index.html").string() + " of link 0 " +
      QuotedText("file://" + (site() / "elsewhere" / "index.html").string()) + " of " + siteFile() +
      ": pages[1].objects[0]\n";
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(jobs);
    const ZvhostResult result = RunZvhostProcess({"publish", siteFile(), output().string(), "--jobs", jobs});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, expected);
    EXPECT_FALSE(fs::exists(output()));
  }
}

// Each stray ">" of a text made an element one level below the last: megabytes of them took
// gigabytes and ended in an abort. The host reads the structure once and refuses it.
TEST_F(ZvhostPublishInputTest, RefusesASiteStructureNestedDeeperThanTheReaderReads) {
  WriteBytes(site() / "site.xml", "<site>" + std::string(2000, '>') + "</site>");
  WriteSite(OnePage("index.html", Object("orbalis")));
  const ZvhostResult result = Publish();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "zvhost: " + (site() / "site.xml").string() +
                            ": the site structure nests elements deeper than 1000 levels\n");
  EXPECT_FALSE(fs::exists(output()));
}

namespace {

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

}  // namespace

// The output folder's mode, group and setgid bit were lost on every publish.
TEST_F(ZvhostPublishTest, KeepsTheOutputFoldersModeAndGroup) {
  ASSERT_EQ(Publish().exitCode, 0);
  // Root may give any group; anyone else one of their own.
  const gid_t group = geteuid() == 0 ? 65534 : getegid();
  ASSERT_EQ(chown(output().c_str(), static_cast<uid_t>(-1), group), 0);
  ASSERT_EQ(chmod(output().c_str(), 02750), 0);

  const ZvhostResult result = Publish();
  ASSERT_EQ(result.exitCode, 0) << result.err;
  struct stat status {};
  ASSERT_EQ(stat(output().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 02750u);
  EXPECT_EQ(status.st_gid, group);
  EXPECT_TRUE(fs::is_regular_file(output() / "index.html"));
}

// A run killed while it built left its folder for ever; one killed between moving the output
// aside and moving its pages in left no output at all, and the next run did not put it back.
TEST_F(ZvhostPublishTest, TidiesWhatKilledRunsLeftAndPutsBackAnOutputMovedAside) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getpid());
  for (const std::string& name : {".out.building-" + ended, ".out.building-" + running, ".out.other-" + ended}) {
    fs::create_directory(scratch_.Path() / name);
  }
  const fs::path aside = scratch_.Path() / (".out.previous-" + ended);
  fs::create_directory(aside);
  WriteBytes(aside / ".zvhost-publish", "");
  WriteBytes(aside / "index.html", "the site of the run before");

  // This run fails, so the output is the one put back.
  WriteBytes(siteFolder() / "broken.rec", goodVarnethRecord_.substr(0, 7));
  EXPECT_EQ(Publish().exitCode, 3);
  EXPECT_EQ(ReadBytes(output() / "index.html"), "the site of the run before");
  // Only what runs no longer running left is gone, and nothing of this run is left.
  EXPECT_EQ(NamesIn(scratch_.Path()),
            (std::vector<std::string>{".out.building-" + running, ".out.other-" + ended, "out", "site"}));

  WriteBytes(siteFolder() / "broken.rec", goodVarnethRecord_);
  ASSERT_EQ(Publish().exitCode, 0);
  EXPECT_NE(ReadBytes(output() / "index.html"), "the site of the run before");
  EXPECT_EQ(NamesIn(scratch_.Path()),
            (std::vector<std::string>{".out.building-" + running, ".out.other-" + ended, "out", "site"}));
}

// A site whose records or content lay inside the output folder was published, and the swap
// removed them with the old output.
TEST_F(ZvhostPublishTest, RefusesAnOutputFolderThatHoldsAnInputOfTheSite) {
  struct Case {
    std::string what;
    std::string input;  // what is put inside the output folder
    std::string field;  // what the site file then holds
    std::string kind;
  };
  const std::string page = R"({"file": "index.html", "title": "Home", "objects": [
    {"plugin": "orbalis", "id": "round", "rect": {"left": 900, "top": 20, "width": 60, "height": 300},
     "record": "RECORD"}]})";
  const std::vector<Case> cases = {
      {"a record", "good.rec", R"("siteStructure": "site.xml", "pages": [PAGE])", "the record"},
      {"the site structure", "site.xml", R"("siteStructure": "../out/site.xml", "pages": [PAGE])",
       "the site structure"},
      {"a page's content", "home.html", R"("siteStructure": "site.xml", "pages": [PAGE_WITH_CONTENT])",
       "the page content"},
      {"the site's icon", "icon.svg", R"("siteStructure": "site.xml", "icon": "../out/icon.svg", "pages": [PAGE])",
       "the site icon"},
      {"a web font", "font.ttf",
       R"("siteStructure": "site.xml", "webFonts": [{"family": "Arial", "file": "../out/font.ttf"}],
          "pages": [PAGE])",
       "the web font"},
      {"the icon font library", "icons/",
       R"("siteStructure": "site.xml", "fontLibraryFolder": "../out/icons", "pages": [PAGE])", "the icon font folder"},
      {"an asset folder", "static/", R"("siteStructure": "site.xml", "assets": ["../out/static"], "pages": [PAGE])",
       "the asset folder"},
  };
  const std::string original = ReadBytes(siteFolder() / "site.json");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(output());
    WriteBytes(siteFolder() / "site.json", original);
    ASSERT_EQ(Publish().exitCode, 0);
    const fs::path inside = output() / c.input;
    if (c.input.ends_with('/')) {
      fs::create_directory(inside);
    } else if (c.input == "font.ttf") {
      fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", inside);
    } else if (c.input == "good.rec") {
      fs::copy_file(siteFolder() / "good.rec", inside);
    } else {
      WriteBytes(inside, c.input == "site.xml" ? "<site/>" : "<p>x</p>");
    }
    std::string site = "{" + c.field + "}";
    std::string record = c.input == "good.rec" ? "../out/good.rec" : "good.rec";
    const std::string withContent = page.substr(0, page.size() - 1) + R"(, "content": "../out/home.html"})";
    for (const auto& [mark, text] :
         {std::pair<std::string, std::string>{"PAGE_WITH_CONTENT", withContent},
          std::pair<std::string, std::string>{"PAGE", page}, std::pair<std::string, std::string>{"RECORD", record}}) {
      for (std::size_t at; (at = site.find(mark)) != std::string::npos;) site.replace(at, mark.size(), text);
    }
    WriteBytes(siteFolder() / "site.json", site);
    const std::map<std::string, std::string> before = FilesUnder(output());

    const ZvhostResult result = Publish();
    EXPECT_EQ(result.exitCode, 1);
    const fs::path named = (output() / c.input).lexically_normal();
    EXPECT_EQ(result.err, "zvhost: cannot publish into " + output().string() + ": it holds " + c.kind + " " +
                              (c.input.ends_with('/') ? named.parent_path() : named).string() +
                              ", which publishing would remove with it\n");
    EXPECT_EQ(FilesUnder(output()), before);
  }
}

// The same through links: a record that is a link to a file inside the output, and a site file
// inside it reached through a linked folder.
TEST_F(ZvhostPublishTest, RefusesAnOutputFolderThatHoldsAnInputBehindALink) {
  ASSERT_EQ(Publish().exitCode, 0);
  fs::rename(siteFolder() / "good.rec", output() / "good.rec");
  fs::create_symlink(output() / "good.rec", siteFolder() / "good.rec");
  const std::map<std::string, std::string> before = FilesUnder(output());
  const ZvhostResult linked = Publish();
  EXPECT_EQ(linked.exitCode, 1);
  EXPECT_EQ(linked.err, "zvhost: cannot publish into " + output().string() + ": it holds the record " +
                            (siteFolder() / "good.rec").string() + ", which publishing would remove with it\n");
  EXPECT_EQ(FilesUnder(output()), before);

  fs::remove(siteFolder() / "good.rec");
  fs::rename(output() / "good.rec", siteFolder() / "good.rec");
  fs::create_directory(output() / "site");
  for (const char* file : {"site.json", "site.xml", "good.rec", "broken.rec"}) {
    fs::rename(siteFolder() / file, output() / "site" / file);
  }
  fs::remove(siteFolder());
  fs::create_directory_symlink(output() / "site", siteFolder());
  const ZvhostResult site = Publish();
  EXPECT_EQ(site.exitCode, 1);
  EXPECT_EQ(site.err, "zvhost: cannot publish into " + output().string() + ": it holds the site file " +
                          (siteFolder() / "site.json").string() + ", which publishing would remove with it\n");
}
