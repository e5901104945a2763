// The site structure of a site file that names none, made from its pages, as the objects'
// property sheets are handed it: the item dialog finds every page a link of it names, so that
// page links reopen as page links.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "framework/CXmlDocument.h"
#include "framework/ui/rules/CMenuItemForm.h"
#include "host/base/HostError.h"
#include "host/site/DerivedSiteStructure.h"
#include "host/site/SiteFileReader.h"

namespace {

namespace fs = std::filesystem;

class DerivedSiteStructureTest : public testing::Test {
 protected:
  // A site file of the pages (a JSON list), with no site structure unless `site` names one.
  SiteDescription Read(const std::string& pages, const std::string& site = "") const {
    WriteBytes(scratch_.Path() / "site.json", "{" + site + R"("pages": )" + pages + "}");
    return ReadSiteDescription(scratch_.Path() / "site.json");
  }

  std::string ErrorOf(const std::string& pages, const std::string& site = "") const {
    try {
      Read(pages, site);
    } catch (const CHostError& error) {
      return error.what();
    }
    return "";
  }

  // How the item dialog opens an item that links to the address, with the structure given.
  static CMenuItemForm OpenedItem(const CString& structure, const CString& address) {
    static CXmlDocument document;
    document.Parse(structure);
    CMenuItemForm form;
    form.m_pSiteStructure = &document;
    form.m_bAddMode = 0;
    form.m_strText = u"Item";
    form.m_strURL = address;
    form.Open();
    return form;
  }

  ScratchFolder scratch_;
};

TEST_F(DerivedSiteStructureTest, IsOnePagePerPageNamedAfterItsFileWithItsContentsIdsAsBookmarks) {
  WriteBytes(scratch_.Path() / "about.html",
             "<h1 id=\"top\">About</h1><!-- <p id=\"hidden\"> --><h2 ID='team'>Team</h2>"
             "<p id=\"top\">again</p><script>var s = '<b id=\"script\">';</script><p id=\"a&amp;b\">");
  const SiteDescription site = Read(R"([
    {"file": "index.html", "title": "Home"},
    {"file": "about.html", "title": "About", "content": "about.html"},
    {"file": "services.htm", "title": "Services"}])");
  EXPECT_EQ(SiteStructureForPage(site, 1).ToUtf8(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<site>\n"
            "<page name=\"index\" url=\"./index.html\"/>\n"
            "<page name=\"about\" url=\"./about.html\" current_page=\"true\">\n"
            "<bookmark name=\"top\"/>\n"
            "<bookmark name=\"team\"/>\n"
            "<bookmark name=\"a&b\"/>\n"
            "</page>\n"
            "<page name=\"services\" url=\"./services.htm\"/>\n"
            "</site>\n");
  // Only the page whose objects are edited is the current one.
  const std::string forHome = SiteStructureForPage(site, 0).ToUtf8();
  EXPECT_NE(forHome.find("<page name=\"index\" url=\"./index.html\" current_page=\"true\"/>"), std::string::npos);
  EXPECT_EQ(forHome.find("current_page", forHome.find("current_page") + 1), std::string::npos);
}

TEST_F(DerivedSiteStructureTest, EveryPageLinkReopensAsALinkToItsPageWithItsBookmark) {
  WriteBytes(scratch_.Path() / "about.html", "<h2 id=\"team\">Team</h2>");
  const SiteDescription site = Read(R"([
    {"file": "index.html", "title": "Home"},
    {"file": "about.html", "title": "About", "content": "about.html"},
    {"file": "my page #2.html", "title": "Odd"}])");
  const CString structure = SiteStructureForPage(site, 0);
  for (const PageDescription& page : site.pages) {
    SCOPED_TRACE(page.file);
    const CMenuItemForm form = OpenedItem(structure, DerivedPageAddress(page));
    EXPECT_EQ(form.m_nLinkType, MenuItemLink::kPageInProject);
    EXPECT_EQ(form.m_strPageName, DerivedPageName(page));
  }
  EXPECT_EQ(DerivedPageAddress(site.pages[2]), CString(u"./my%20page%20%232.html"));
  EXPECT_EQ(DerivedPageName(site.pages[2]), CString(u"my%20page%20%232"));

  const CMenuItemForm team = OpenedItem(structure, u"./about.html#team");
  EXPECT_EQ(team.m_nLinkType, MenuItemLink::kPageInProject);
  EXPECT_EQ(team.m_Bookmarks, (std::vector<CString>{u"", u"team"}));
}

TEST_F(DerivedSiteStructureTest, ASiteStructureTheSiteFileNamesIsHandedOverAsWritten) {
  const std::string xml = "<site><page name=\"Home\" url=\"./home.html\" current_page=\"true\"/></site>";
  WriteBytes(scratch_.Path() / "site.xml", xml);
  const SiteDescription site =
      Read(R"([{"file": "index.html", "title": "Home", "name": "Home"}, {"file": "b.html", "title": "B"}])",
           R"("siteStructure": "site.xml",)");
  EXPECT_EQ(SiteStructureForPage(site, 1).ToUtf8(), xml);
}

TEST_F(DerivedSiteStructureTest, APageNameWithoutASiteStructureIsRefused) {
  EXPECT_NE(ErrorOf(R"([{"file": "index.html", "title": "Home", "name": "Home"}])")
                .find("pages[0].name: names a page of the site structure, and the site file names none"),
            std::string::npos);
}

TEST_F(DerivedSiteStructureTest, AContentFileThatCannotBeReadGivesItsPageNoBookmarks) {
  WriteBytes(scratch_.Path() / "about.html", "<h2 id=\"team\">");
  const SiteDescription site = Read(R"([{"file": "about.html", "title": "About", "content": "about.html"}])");
  std::filesystem::remove(scratch_.Path() / "about.html");
  EXPECT_EQ(SiteStructureForPage(site, 0).ToUtf8(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<site>\n"
            "<page name=\"about\" url=\"./about.html\" current_page=\"true\"/>\n</site>\n");
}

// Kept bookmarks are read again exactly when the content file changed: a sheet opened after an
// edit of the page sees its new ids, one opened on an unchanged site reads no content again
// (shown here by a file put back with its old size and time, whose new text goes unread).
TEST_F(DerivedSiteStructureTest, KeptBookmarksAreReadAgainOnlyWhenTheContentFileChanged) {
  const fs::path about = scratch_.Path() / "about.html";
  WriteBytes(about, "<h2 id=\"team\">Team</h2>");
  const SiteDescription site = Read(R"([{"file": "about.html", "title": "About", "content": "about.html"}])");
  CPageBookmarks bookmarks;
  const auto structure = [&] { return SiteStructureForPage(site, 0, bookmarks).ToUtf8(); };
  EXPECT_NE(structure().find("<bookmark name=\"team\"/>"), std::string::npos);

  const fs::file_time_type written = fs::last_write_time(about);
  WriteBytes(about, "<h2 id=\"crew\">Team</h2>");
  fs::last_write_time(about, written);
  EXPECT_NE(structure().find("<bookmark name=\"team\"/>"), std::string::npos) << "read again unchanged";

  WriteBytes(about, "<h2 id=\"staff\">Team</h2>");
  fs::last_write_time(about, written + std::chrono::seconds(1));
  EXPECT_NE(structure().find("<bookmark name=\"staff\"/>"), std::string::npos) << "an edit goes unseen";

  fs::remove(about);
  EXPECT_EQ(structure().find("<bookmark"), std::string::npos) << "a removed file keeps its bookmarks";
}

}  // namespace
