/*
 * Checks how a site description that was read from JSON and then changed is turned back into text.
 * SiteFileText takes the original text beside the description: the original gives the order of the
 * keys, the description gives the values. The fixture puts a small site into a scratch folder and
 * reads it; the tests change that description in memory and compare the text, read it back, or
 * expect a CHostError. The list of numbers in each successful call has one entry for each page of
 * the site.
 */
#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "host/base/HostError.h"
#include "host/site/SiteFileReader.h"
#include "host/site/SiteFileWriter.h"

namespace {

namespace fs = std::filesystem;

// Settings and fields in an order of their own, a page without objects and one with an object
// whose record lies beside the site file.
constexpr char kSiteFileText[] = R"({
  "pages": [
    {"title": "Home", "file": "index.html", "objects": [
      {"id": "round", "plugin": "orbalis", "record": "records/round.rec",
       "rect": {"top": 20, "left": 900, "height": 300, "width": 60}}]},
    {"file": "empty.html", "title": "Ünïcode"}
  ],
  "siteStructure": "site.xml",
  "publishFolders": ["pdf|files"]
}
)";

class SiteFileWriterTest : public testing::Test {
 protected:
  void SetUp() override {
    // Both files must be there before the site is read, as site.json names site.xml. The record
    // records/round.rec is not written, so the site is read with kMayBeNew.
    scratch_.Write("site.xml", "<site/>");
    scratch_.Write("site.json", kSiteFileText);
    site_ = ReadSiteDescription(scratch_.Path() / "site.json", SiteRecords::kMayBeNew);
  }
  ScratchFolder scratch_;
  SiteDescription site_;
};

TEST_F(SiteFileWriterTest, KeepsEveryFieldInItsOrderAndWritesTheObjectsAsThePageHasThemNow) {
  // RECT holds left, top, right and bottom, while the file holds width and height: 950 - 880 gives
  // width 70 and 335 - 25 gives height 310.
  site_.pages[0].objects[0].rect = RECT{880, 25, 950, 335};
  ObjectDescription outside;
  outside.plugin = "/opt/plugins/Menu.zvx";
  outside.id = "far";
  outside.rect = RECT{0, 0, 10, 20};
  outside.record = "/var/records/far.rec";
  // This object has no counterpart in the original text, so its keys come out in the writer's own
  // order: left before top in its rect, where the object "round" keeps top first.
  site_.pages[0].objects.push_back(outside);

  // The record inside the site's folder is written relative to it again, the one outside keeps its
  // full path. The layout is not kept: objects and lists that stood on one line are spread out.
  EXPECT_EQ(SiteFileText(kSiteFileText, site_, {0, 1}, site_.siteFile), R"({
  "pages": [
    {
      "title": "Home",
      "file": "index.html",
      "objects": [
        {
          "id": "round",
          "plugin": "orbalis",
          "record": "records/round.rec",
          "rect": {
            "top": 25,
            "left": 880,
            "height": 310,
            "width": 70
          }
        },
        {
          "plugin": "/opt/plugins/Menu.zvx",
          "id": "far",
          "rect": {
            "left": 0,
            "top": 0,
            "width": 10,
            "height": 20
          },
          "record": "/var/records/far.rec"
        }
      ]
    },
    {
      "file": "empty.html",
      "title": "Ünïcode"
    }
  ],
  "siteStructure": "site.xml",
  "publishFolders": [
    "pdf|files"
  ]
}
)");
}

TEST_F(SiteFileWriterTest, WritesWhatTheReaderReadsBackAsTheSameSite) {
  ObjectDescription added;
  added.plugin = "varneth";
  added.id = "side";
  added.rect = RECT{20, 30, 68, 78};
  // The second page has no "objects" key in the original, so the writer has to add one.
  site_.pages[1].objects.push_back(added);
  // Replaces the file SetUp wrote, so that the reader below sees nothing but the writer's text.
  scratch_.Write("site.json", SiteFileText(kSiteFileText, site_, {0, 1}, site_.siteFile));

  const SiteDescription read = ReadSiteDescription(scratch_.Path() / "site.json", SiteRecords::kMayBeNew);
  ASSERT_EQ(read.pages.size(), 2u);
  ASSERT_EQ(read.pages[1].objects.size(), 1u);
  EXPECT_EQ(read.pages[1].objects[0].id, "side");
  // Written as width 48 and height 48, which the reader must add to left and top again: 20 + 48 =
  // 68 and 30 + 48 = 78.
  EXPECT_EQ(read.pages[1].objects[0].rect, (RECT{20, 30, 68, 78}));
  EXPECT_FALSE(read.pages[1].objects[0].record.has_value());
  EXPECT_EQ(read.pages[0].objects[0].record, scratch_.Path() / "records/round.rec");
  EXPECT_EQ(read.publishFolders[0], CString(u"pdf|files"));
}

// Every character a text may hold is written as it always was; a key given twice is written
// once, where it first stood, with the value the reader takes (the later one).
TEST(SiteFileWriterTextTest, WritesEachTextAsBeforeAndAKeyGivenTwiceOnceWithTheValueRead) {
  ScratchFolder scratch;
  // In a raw string the escapes reach the JSON reader as they stand; the compiler does not turn
  // them into characters.
  const std::string original = R"({"language": "fr",
  "pages": [{"file": "index.html", "title": "First", "description": "", "objects": [],
             "title": "\t \"quoted\" back\\slash/ \u0000\u0001\u000b\u001f\u007f \b\f\n\r é € \ud83d\ude00"}],
  "publishFolders": [], "language": "en"}
)";
  scratch.Write("site.json", original);
  SiteDescription site = ReadSiteDescription(scratch.Path() / "site.json", SiteRecords::kMayBeNew);
  site.pages[0].description = CString(u"Now\u2028described");

  EXPECT_EQ(
      SiteFileText(original, site, {0}, site.siteFile),
      "{\n"
      "  \"language\": \"en\",\n"
      "  \"pages\": [\n"
      "    {\n"
      "      \"file\": \"index.html\",\n"
      "      \"title\": \"\\t \\\"quoted\\\" back\\\\slash/ \\u0000\\u0001\\u000b\\u001f\x7f \\b\\f\\n\\r é € 😀\",\n"
      "      \"description\": \"Now\u2028described\",\n"
      "      \"objects\": []\n"
      "    }\n"
      "  ],\n"
      "  \"publishFolders\": []\n"
      "}\n");
}

// A file's name that is not UTF-8 cannot be written as JSON without naming another file: the
// site is not written, and the user is told which name it is.
TEST_F(SiteFileWriterTest, RefusesANameThatIsNotUtf8AndSaysWhichItIs) {
  site_.pages[1].content = fs::path("/srv/caf\xE9/empty.html");
  try {
    SiteFileText(kSiteFileText, site_, {0, 1}, site_.siteFile);
    // Without this a call that throws nothing would pass the test.
    FAIL() << "written";
  } catch (const CHostError& error) {
    // The byte E9 begins a longer sequence in UTF-8, which the slash after it breaks off. The
    // message shows U+FFFD in its place and so stays valid UTF-8 itself.
    EXPECT_EQ(std::string(error.what()),
              site_.siteFile.string() + ": cannot be written back: \"/srv/caf\xEF\xBF\xBD/empty.html\" is not UTF-8");
  }
}

TEST_F(SiteFileWriterTest, RefusesAnOriginalThatIsNotASiteOfTheSamePages) {
  // In turn: no object at the top, one page where the site has two, two pages that are numbers,
  // and text that does not parse.
  for (const std::string original : {"[]", "{\"pages\": [{}]}", "{\"pages\": [1, 2]}", "not json"}) {
    EXPECT_THROW(SiteFileText(original, site_, {0, 1}, site_.siteFile), CHostError) << original;
  }
}

}  // namespace
