// A site's own files as zvhost publish carries them: its asset folders copied as they are, and
// every local address of its pages' content and menus checked against what the run publishes
// (a warning for one that names nothing, an error with --strict), links to pages through the
// structure derived from the pages, and links to its files in either form.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"

namespace {

namespace fs = std::filesystem;

class ZvhostSiteFilesTest : public testing::Test {
 protected:
  void SetUp() override { fs::create_directory(site()); }

  // A site file without a site structure: `fields` are further members, each with its
  // trailing comma; pages the JSON list.
  void WriteSite(const std::string& pages, const std::string& fields = "") const {
    Write("site.json", "{" + fields + R"("pages": )" + pages + "}");
  }
  // A page with its content file and, when record is given, an Orbalis menu of that record.
  static std::string Page(const std::string& file, const std::string& content, const std::string& record = "") {
    std::string page = R"({"file": ")" + file + R"(", "title": "T")";
    if (!content.empty()) page += R"(, "content": ")" + content + "\"";
    if (!record.empty()) {
      page += R"(, "objects": [{"plugin": "orbalis", "id": "m", "rect": {"left": 0, "top": 0, "width": 60,
                 "height": 300}, "record": ")" +
              record + "\"}]";
    }
    return page + "}";
  }
  // A record of a new Orbalis menu whose link N leads to each address in turn.
  void WriteRecordLinkingTo(const std::string& name, const std::vector<std::string>& addresses) const {
    std::vector<std::string> arguments = {"dump", "orbalis"};
    for (std::size_t i = 0; i < addresses.size(); ++i) {
      arguments.insert(arguments.end(), {"--set-url", std::to_string(i) + "=" + addresses[i]});
    }
    arguments.push_back("record");
    const ZvhostResult result = RunZvhostProcess(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    Write(name, result.out);
  }

  // Writes the file of the site, making its folders.
  void Write(const std::string& file, std::string_view bytes) const { scratch_.Write("site/" + file, bytes); }

  fs::path site() const { return scratch_.Path() / "site"; }
  std::string siteFile() const { return (site() / "site.json").string(); }
  fs::path output() const { return scratch_.Path() / "out"; }
  ZvhostResult Publish(const std::vector<std::string>& options = {}) const {
    std::vector<std::string> arguments = {"publish", "--quiet", siteFile(), output().string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return RunZvhostProcess(arguments);
  }
  std::string Summary(int pages, int warnings) const {
    std::string line = "published " + std::to_string(pages) + (pages == 1 ? " page" : " pages") + " into " +
                       output().string() + " in T s";
    if (warnings > 0) line += ", " + std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
    return line + "\n";
  }

  ScratchFolder scratch_;
};

TEST_F(ZvhostSiteFilesTest, PublishesTheAssetsFolderAsItIsBesideThePages) {
  const std::string picture("\x89PNG\r\n\x1a\n\0\xff", 10);
  Write("assets/style.css", "body { color: #333 }\r\n");
  Write("assets/img/picture.png", picture);
  Write("assets/.hidden", "kept too");
  Write("content.html",
        "<link rel=\"stylesheet\" href=\"assets/style.css\"><img src=\"./assets/img/picture.png\" alt=\"\">");
  WriteSite("[" + Page("index.html", "content.html") + "]");

  const ZvhostResult result = Publish();
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(MaskPublishTime(result.err), Summary(1, 0));
  EXPECT_EQ(FilesUnder(output() / "assets"), (std::map<std::string, std::string>{
                                                 {".hidden", "kept too"},
                                                 {"img/picture.png", picture},
                                                 {"style.css", "body { color: #333 }\r\n"},
                                             }));
}

TEST_F(ZvhostSiteFilesTest, PublishesTheAssetFoldersTheSiteFileNamesInsteadAtTheirPlaces) {
  Write("assets/left-out.css", "");
  Write("static/app.js", "app");
  Write("media/img/a b.svg", "<svg/>");
  WriteSite("[" + Page("index.html", "") + "]", R"("assets": ["static", "media/img"],)");

  const ZvhostResult result = Publish();
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(ReadBytes(output() / "static/app.js"), "app");
  EXPECT_EQ(ReadBytes(output() / "media/img/a b.svg"), "<svg/>");
  EXPECT_FALSE(fs::exists(output() / "assets"));
  EXPECT_FALSE(fs::exists(output() / "media/app.js"));
}

// A folder outside the site's folder (one the site shares with others, say) is published
// under its own name.
TEST_F(ZvhostSiteFilesTest, PublishesAnAssetFolderOutsideTheSiteUnderItsName) {
  scratch_.Write("shared/logos/logo.svg", "<svg/>");
  WriteSite("[" + Page("index.html", "") + "]", R"("assets": ["../shared/logos"],)");
  const ZvhostResult result = Publish();
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(FilesUnder(output() / "logos"), (std::map<std::string, std::string>{{"logo.svg", "<svg/>"}}));
}

TEST_F(ZvhostSiteFilesTest, RefusesAssetFoldersThatAreMissingOverlapOrHoldTheSiteFile) {
  fs::create_directories(site() / "a/b");
  const struct {
    std::string assets;
    std::string complaint;
  } cases[] = {
      {R"(["."])", "assets[0]: holds the site file; name the folders of its assets instead"},
      {R"(["a", ".."])", "assets[1]: holds the site file"},
      {R"([""])", "assets[0]: must not be empty"},
      {R"(["missing"])", "assets[0]: no such folder: " + (site() / "missing").string()},
      {R"(["a", "a/b"])", "assets[1]: overlaps the asset folder " + (site() / "a").string()},
      {R"(["a/b", "a"])", "assets[1]: overlaps the asset folder " + (site() / "a/b").string()},
      {R"("assets")", "assets: must be a list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assets);
    WriteSite("[" + Page("index.html", "") + "]", R"("assets": )" + c.assets + ",");
    const ZvhostResult result = Publish();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(siteFile() + ": " + c.complaint), std::string::npos) << result.err;
  }
  EXPECT_FALSE(fs::exists(output()));
}

// An output folder inside an asset folder would be copied into itself at every run.
TEST_F(ZvhostSiteFilesTest, RefusesAnOutputFolderInsideAnAssetFolder) {
  Write("assets/style.css", "");
  WriteSite("[" + Page("index.html", "") + "]");
  const fs::path inside = site() / "assets/out";
  const ZvhostResult result = RunZvhostProcess({"publish", siteFile(), inside.string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "zvhost: " + inside.string() + " lies inside the asset folder " + (site() / "assets").string() +
                            ", which is published into it; publish into a folder outside it\n");
  EXPECT_FALSE(fs::exists(inside));
}

TEST_F(ZvhostSiteFilesTest, AnAssetAndALinkedFileOfOtherBytesCannotShareAPath) {
  Write("files/guide.pdf", "the asset");
  scratch_.Write("guide.pdf", "the linked file");
  WriteRecordLinkingTo("menu.rec", {"file://" + (scratch_.Path() / "guide.pdf").string()});
  WriteSite("[" + Page("index.html", "", "menu.rec") + "]", R"("assets": ["files"], "publishFolders": ["pdf|files"],)");
  const ZvhostResult result = Publish();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("two files would be published as files/guide.pdf: the asset " +
                            (site() / "files/guide.pdf").string()),
            std::string::npos)
      << result.err;
}

// Every local address of a page that names no file of the run is one warning line, after the
// pages are built, in page order; the pages are published. An address of a file that a later
// page brings (the guide its menu links to, the script of its menus) is no warning, and the
// lines are the same on one process and on several.
TEST_F(ZvhostSiteFilesTest, WarnsOfEachLocalAddressThatNamesNoPublishedFile) {
  Write("assets/style.css", "");
  Write("assets/small.png", "");
  Write("guide.pdf", "guide");
  Write("one.html",
        "<a href=\"two.html#part\">two</a> <a href=\"./contact.html\">gone</a>\n"
        "<a href=\"#top\">top</a> <a href=\"https://example.com/x.png\">away</a> <a href=\"mailto:a@b.c\">"
        "mail</a>\n<img src=\"assets/missing%20one.png?v=2\" srcset=\"assets/small.png 1x, assets/big.png 2x\">\n"
        "<link rel=\"stylesheet\" href=\"/assets/style.css\"><script src=\"../shared.js\"></script>\n"
        "<a href=\"files/guide.pdf\">guide</a> <a href=\"./\">home</a> <a href=\"assets/\">list</a>\n"
        "<script src=\"menu-access.js\"></script>\n"
        "<!-- <img src=\"commented.png\"> -->");
  Write("last.html", "<a href=\"files/guide.pdf\">guide</a> <img src=\"gone.png\"> <a href=\"index.html\">home</a>");
  // A new menu has five items.
  WriteRecordLinkingTo("menu.rec", {"file://guide.pdf", "./two.html", "./three.html#x", "smartlink://back", "http://"});
  WriteSite("[" + Page("index.html", "one.html") + "," + Page("two.html", "", "menu.rec") + "," +
                Page("last.html", "last.html") + "]",
            R"("publishFolders": ["pdf|files"],)");

  const std::string content = "zvhost: warning: " + siteFile() + ": pages[0].content (one.html): ";
  const std::string menu = "zvhost: warning: " + siteFile() + ": pages[1].objects[0]: ";
  const std::string last = "zvhost: warning: " + siteFile() + ": pages[2].content (last.html): ";
  const std::string notPublished =
      "): the file is neither a page nor in an asset folder, nor a file the menus link to\n";
  for (const char* jobs : {"1", "3"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const ZvhostResult result = Publish({"--jobs", jobs});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(MaskPublishTime(result.err),
              content + "\"./contact.html\" names no page of the site (contact.html)\n" + content +
                  "\"assets/missing%20one.png?v=2\" names no published file (assets/missing one.png" + notPublished +
                  content + "\"assets/big.png\" names no published file (assets/big.png" + notPublished + content +
                  "\"../shared.js\" leads out of the published site\n" + content +
                  "\"assets/\" names no page of the site (assets/index.html)\n" + menu +
                  "link 2 \"./three.html#x\" names no page of the site (three.html)\n" + last +
                  "\"gone.png\" names no published file (gone.png" + notPublished + Summary(3, 7));
    EXPECT_NE(ReadBytes(output() / "two.html").find("href=\"two.html\""), std::string::npos);
    EXPECT_EQ(ReadBytes(output() / "files/guide.pdf"), "guide");
  }
}

// With --strict every broken address and every linked file that cannot be read is an error
// line, the run fails and the output folder stays as it was.
TEST_F(ZvhostSiteFilesTest, StrictMakesEveryBrokenAddressAndMissingLinkedFileAnError) {
  Write("one.html", "<a href=\"gone.html\">gone</a>");
  WriteRecordLinkingTo("menu.rec", {"file://missing.pdf", "./index.html"});
  WriteSite("[" + Page("index.html", "one.html", "menu.rec") + "]");

  const ZvhostResult warned = Publish();
  ASSERT_EQ(warned.exitCode, 0) << warned.err;
  const std::map<std::string, std::string> published = FilesUnder(output());

  const ZvhostResult strict = Publish({"--strict"});
  EXPECT_EQ(strict.exitCode, 1);
  EXPECT_EQ(strict.err, "zvhost: " + siteFile() + ": pages[0].objects[0]: link 0 \"file://" +
                            (site() / "missing.pdf").string() + "\" is not published: " +
                            (site() / "missing.pdf").string() + ": no such file\n" + "zvhost: " + siteFile() +
                            ": pages[0].content (one.html): \"gone.html\" names no page of the site (gone.html)\n" +
                            "zvhost: 2 broken references or linked files (--strict): nothing was published\n");
  EXPECT_EQ(FilesUnder(output()), published);

  Write("one.html", "<a href=\"index.html\">here</a>");
  WriteRecordLinkingTo("menu.rec", {"./index.html"});
  const ZvhostResult sound = Publish({"--strict"});
  EXPECT_EQ(sound.exitCode, 0) << sound.err;
  EXPECT_EQ(MaskPublishTime(sound.err), Summary(1, 0));
}

// A file inside the site's folder publishes the same whether a menu links to it relative to
// the folder, as a site that moves keeps working, or by its absolute path.
TEST_F(ZvhostSiteFilesTest, ALinkToAFileOfTheSitePublishesTheSameRelativeOrAbsolute) {
  Write("files/guide.pdf", "guide");
  WriteRecordLinkingTo("relative.rec", {"file://files/guide.pdf"});
  WriteRecordLinkingTo("absolute.rec", {"file://" + (site() / "files/guide.pdf").string()});
  WriteSite("[" + Page("a.html", "", "relative.rec") + "," + Page("b.html", "", "absolute.rec") + "]",
            R"("publishFolders": ["pdf|docs"],)");

  const ZvhostResult result = Publish();
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(MaskPublishTime(result.err), Summary(2, 0));
  const std::string a = ReadBytes(output() / "a.html");
  EXPECT_NE(a.find("href=\"./docs/guide.pdf\""), std::string::npos) << a;
  EXPECT_EQ(a, ReadBytes(output() / "b.html"));
  EXPECT_EQ(ReadBytes(output() / "docs/guide.pdf"), "guide");
}

}  // namespace
