#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"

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
TEST_F(ZvhostPublishTest, StopsAtAMalformedRecordNamingTheFileAndTheObjectAndWritesNothing) {
  const std::string broken = (siteFolder() / "broken.rec").string();
  for (const std::string& record : {goodVarnethRecord_.substr(0, goodVarnethRecord_.size() / 2),
                                    goodVarnethRecord_ + "xyz"}) {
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
