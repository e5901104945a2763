// The fields of a site file that the published pages take for their head and their menus'
// names: language, icon, page description and object name; and the names that pages and
// objects are published under.

#include <gtest/gtest.h>

#include <string>

#include "ScratchFolder.h"
#include "host/base/HostError.h"
#include "host/site/SiteFileReader.h"

namespace {

class SiteFilePageFieldsTest : public testing::Test {
 protected:
  // A site file of one page; `site` and `page` and `object` are extra members, each with its
  // trailing comma.
  SiteDescription Read(const std::string& site, const std::string& page = "", const std::string& object = "") {
    WriteBytes(scratch_.Path() / "site.xml", "<site/>");
    // Each insert stands before a fixed member, so an empty one still leaves valid JSON, and one
    // that ends in a comma joins up with what follows.
    WriteBytes(scratch_.Path() / "site.json", "{" + site + R"("siteStructure": "site.xml", "pages": [{)" + page +
                                                  R"("file": "a.html", "title": "A", "objects": [{)" + object +
                                                  R"("plugin": "orbalis", "id": "m",
                                                      "rect": {"left": 0, "top": 0, "width": 60, "height": 60}}]}]})");
    return ReadSiteDescription(scratch_.Path() / "site.json");
  }

  // Gives the message of the CHostError that reading raised, or "" when the file was accepted. Any
  // other exception passes through and fails the test.
  std::string ErrorOf(const std::string& site, const std::string& page = "", const std::string& object = "") {
    try {
      Read(site, page, object);
    } catch (const CHostError& error) {
      return error.what();
    }
    return "";
  }

  ScratchFolder scratch_;
};

TEST_F(SiteFilePageFieldsTest, WithoutTheFieldsThePagesAreEnglishWithoutIconDescriptionOrMenuNames) {
  // Only the language has a default value. The other fields stay nullopt, which keeps a missing
  // field distinct from one that was given.
  const SiteDescription site = Read("");
  EXPECT_EQ(site.language, "en");
  EXPECT_EQ(site.icon, std::nullopt);
  EXPECT_EQ(site.pages[0].description, std::nullopt);
  EXPECT_EQ(site.pages[0].objects[0].name, std::nullopt);
}

TEST_F(SiteFilePageFieldsTest, ReadsTheLanguageTheIconTheDescriptionAndTheMenuName) {
  // The icon has to exist, since a missing one is refused with "no such file". The capital ending
  // shows that letter case does not matter there.
  WriteBytes(scratch_.Path() / "logo.PNG", "png");
  const SiteDescription site =
      Read(R"("language": "de-CH", "icon": "logo.PNG",)", R"("description": "Über uns",)", R"("name": "Hauptmenü",)");
  EXPECT_EQ(site.language, "de-CH");
  // The site file gives only "logo.PNG"; the reader resolves it against the folder the site file
  // lies in.
  EXPECT_EQ(site.icon, scratch_.Path() / "logo.PNG");
  EXPECT_EQ(site.pages[0].description, CString(u"Über uns"));
  EXPECT_EQ(site.pages[0].objects[0].name, CString(u"Hauptmenü"));
}

TEST_F(SiteFilePageFieldsTest, RefusesFieldsThatWouldMakeABrokenPage) {
  // This file exists, so the refusal of "logo.txt" can only come from its ending and not from a
  // missing file.
  WriteBytes(scratch_.Path() / "logo.txt", "text");
  // Put unescaped into an HTML attribute, the first language would close the quote and add an
  // onload attribute. "en-" ends in an empty subtag, and "abcdefghi" has nine letters where eight
  // are the most a subtag may have.
  const struct {
    std::string site;
    std::string object;
    std::string complaint;
  } cases[] = {
      {R"("language": "en\" onload=\"x",)", "", "language: \"en\" onload=\"x\" is not a language tag"},
      {R"("language": "",)", "", "language: \"\" is not a language tag"},
      {R"("language": "1en",)", "", "is not a language tag"},
      {R"("language": "en-",)", "", "is not a language tag"},
      {R"("language": "abcdefghi",)", "", "is not a language tag"},
      {R"("icon": "logo.txt",)", "", "icon: a site icon is an .ico, .png, .svg or .gif file"},
      {R"("icon": "missing.png",)", "", "icon: no such file"},
      {"", R"("name": "",)", "pages[0].objects[0].name"},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf(c.site, "", c.object);
    // The complaint is looked for as a part of the message, so a case may give just its telling
    // words. If nothing was refused the error is "", which contains none of them, and the case
    // fails.
    EXPECT_NE(error.find(c.complaint), std::string::npos) << c.site << c.object << " gave: " << error;
  }
}

// Each message says the whole rule that the name broke: ".a.html" and "-m" were refused by
// messages that allowed them.
TEST_F(SiteFilePageFieldsTest, RefusesPageFilesAndObjectIdsThatAPageCannotCarryWithTheirWholeRule) {
  // Each case breaks one rule and keeps the other value valid ("a.html" or "m"), so the message
  // can only be about the broken one.
  const struct {
    std::string file;
    std::string id;
    std::string complaint;
  } cases[] = {
      {".a.html", "m", "pages[0].file: must be a file name ending in .html or .htm, not starting with a dot, without"},
      {"sub/a.html", "m", "pages[0].file: must be a file name"},
      {"a.txt", "m", "pages[0].file: must be a file name"},
      {"a.html", "-m", "\"-m\" is not an identifier (letters, digits, _ and -, not starting with a digit or -)"},
      {"a.html", "1m", "\"1m\" is not an identifier"},
      {"a.html", "m n", "\"m n\" is not an identifier"},
  };
  for (const auto& c : cases) {
    // Written here and not through Read, which fixes the page's file and the object's id, the two
    // values that vary in this test.
    WriteBytes(scratch_.Path() / "site.json",
               R"({"pages": [{"file": ")" + c.file + R"(", "title": "A", "objects": [{
                   "plugin": "orbalis", "id": ")" +
                   c.id + R"(", "rect": {"left": 0, "top": 0, "width": 60, "height": 60}}]}]})");
    // Declared inside the loop so that a case that is wrongly accepted cannot pass on the message
    // of the case before it.
    std::string error;
    try {
      ReadSiteDescription(scratch_.Path() / "site.json");
    } catch (const CHostError& thrown) {
      error = thrown.what();
    }
    EXPECT_NE(error.find(c.complaint), std::string::npos) << c.file << " " << c.id << " gave: " << error;
  }
}

TEST(LanguageTagTest, TakesSubtagsOfLettersAndDigitsTheFirstOfLetters) {
  // Digits may fill a later subtag, as in "es-419", but not the first, so "419" alone is refused
  // below. A first subtag of one letter is enough, as in "x-klingon".
  for (const char* tag : {"en", "de-CH", "zh-Hant-TW", "es-419", "x-klingon", "EN"})
    EXPECT_TRUE(IsLanguageTag(tag)) << tag;
  // These break the form one way each: an empty subtag at the start or in the middle, a separator
  // other than "-", digits first, nine letters, or a letter outside ASCII.
  for (const char* tag : {"", "-en", "en--US", "en_US", "en US", "419", "en-abcdefghi", "é"}) {
    EXPECT_FALSE(IsLanguageTag(tag)) << tag;
  }
}

}  // namespace
