// The fonts that zvhost publish carries for a site: the caption font once for all pages, cut
// down to the characters of every page and compressed as WOFF2, and the icon font as WOFF2
// beside the TrueType file that the plug-ins ask for.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "FontReading.h"
#include "ScratchFolder.h"
#include "ZvhostProcess.h"

namespace {

namespace fs = std::filesystem;

// Two pages, each with a Varneth menu (its captions in "Arial", which the site carries as
// DejaVu Sans) and characters of their own in their content.
class ZvhostPublishFontsTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(scratch_.Path() / "site.xml", "<site/>");
    WriteBytes(scratch_.Path() / "one.html", "<p>Omega \xCE\xA9</p>");
    WriteBytes(scratch_.Path() / "two.html", "<p>&#x416; and &euro;, &check; done</p>");
    WriteBytes(scratch_.Path() / "site.json", R"({
  "siteStructure": "site.xml",
  "webFonts": [{"family": "Arial", "file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}],
  "pages": [
    {"file": "one.html", "title": "One", "content": "one.html", "objects": [
      {"plugin": "varneth", "id": "side", "rect": {"left": 20, "top": 20, "width": 48, "height": 48}}]},
    {"file": "two.html", "title": "Two", "content": "two.html", "objects": [
      {"plugin": "varneth", "id": "side", "rect": {"left": 20, "top": 20, "width": 48, "height": 48}}]}
  ]
})");
  }

  std::map<std::string, std::string> Publish(const std::string& folder) const {
    const ZvhostResult result =
        RunZvhostProcess({"publish", (scratch_.Path() / "site.json").string(), (scratch_.Path() / folder).string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The WOFF2 library's own report of the font it compressed ("Compressed 23298 to 13488.")
    // is kept out: the summary is the only line.
    EXPECT_EQ(MaskPublishTime(result.err),
              "published 2 pages into " + (scratch_.Path() / folder).string() + " in T s\n");
    return FilesUnder(scratch_.Path() / folder);
  }

  ScratchFolder scratch_;
};

TEST_F(ZvhostPublishFontsTest, TheCaptionFontIsOneWoff2ForTheWholeSiteWithTheCharactersOfEveryPage) {
  const std::map<std::string, std::string> files = Publish("out");
  ASSERT_TRUE(files.contains("DejaVuSans.woff2"));
  EXPECT_FALSE(files.contains("DejaVuSans.ttf")) << "the whole font is no longer published";
  for (const char* page : {"one.html", "two.html"}) {
    EXPECT_NE(files.at(page).find("@font-face {\r\n"
                                  "  font-family: 'Arial';\r\n"
                                  "  src: url('DejaVuSans.woff2') format('woff2');\r\n"
                                  "  font-display: swap;\r\n"
                                  "}\r\n"),
              std::string::npos)
        << page;
  }
  const std::set<char32_t> mapped = MappedCharacters(DecodeWoff2(files.at("DejaVuSans.woff2")));
  // Ω of the first page, Ж, € and ✓ of the second by reference (✓ by a name that HTML 4.01 did
  // not have), and the captions' letters.
  for (const char32_t ch :
       {char32_t{0x3A9}, char32_t{0x416}, char32_t{0x20AC}, char32_t{0x2713}, char32_t{u'H'}, char32_t{u'm'}}) {
    EXPECT_TRUE(mapped.contains(ch)) << std::hex << static_cast<unsigned>(ch);
  }
  EXPECT_FALSE(mapped.contains(0x3B1)) << "α is on no page";
  EXPECT_LT(files.at("DejaVuSans.woff2").size(), 40'000u);
}

TEST_F(ZvhostPublishFontsTest, TheIconFontIsPublishedAsWoff2BesideTheTrueTypeFileItsSheetNamesBoth) {
  const std::map<std::string, std::string> files = Publish("out");
  EXPECT_EQ(files.at("fontawesome-webfont.ttf"),
            ReadBytes("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"));
  EXPECT_EQ(files.at("fontawesome-webfont.woff2"),
            ReadBytes("/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.woff2"));
  EXPECT_NE(files.at("font-awesome.css")
                .find("src: url('fontawesome-webfont.woff2') format('woff2'), url('fontawesome-webfont.ttf') "
                      "format('truetype');"),
            std::string::npos);
}

TEST_F(ZvhostPublishFontsTest, TheSameSitePublishesTheSameBytes) { EXPECT_EQ(Publish("first"), Publish("second")); }

}  // namespace
