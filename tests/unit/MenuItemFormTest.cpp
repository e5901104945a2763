/*
 * Checks the rules behind the menu item dialog without opening a window: how a stored link and
 * target are sorted into kinds, which controls each kind shows, and what is stored on OK. Most
 * tests open a form on a link, act on it as the user would, and then read its fields. Opening
 * works out the kind, page name and bookmarks from the stored texts and the site structure, so
 * those must be set first. The site is loaded once for each test and shared by the forms opened in
 * it.
 */
#include "framework/ui/rules/CMenuItemForm.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/ui/rules/SiteStructurePages.h"

using namespace MenuItemLink;
using LinkControl = CMenuItemForm::LinkControl;

namespace {

// Home is the current page. Its bookmark "contact" comes before the page Contact depth first,
// so finding the page by name must not stop at the bookmark; "News" shows that the sorted
// bookmark list ignores case.
class MenuItemFormTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test works on a site that did not
  // load.
  void SetUp() override {
    ASSERT_NE(site_.Load(CString::FromUtf8(ZV_FIXTURES_DIR "/site-structure/menu-item-site.xml")), 0);
  }

  // The form is handed the address of site_, so it must not be used after the fixture is gone.
  // Passing false for withSite opens it without any site structure.
  CMenuItemForm Opened(const char16_t* url, const char16_t* target = u"", bool withSite = true) {
    CMenuItemForm form;
    form.m_pSiteStructure = withSite ? &site_ : nullptr;
    form.m_strText = u"Item1";
    form.m_strURL = url;
    form.m_strTarget = target;
    // Has to come last, because it classifies the link and target assigned above.
    form.Open();
    return form;
  }

  // The result is dereferenced unchecked, so the name must be that of a page in the fixture.
  const CXmlElement& Page(const char16_t* name) const { return *FindPageByName(&site_, name); }

  CXmlDocument site_;
};

// The controls as a short text: the shown controls of the shared place, the label and which
// groups are enabled, so that a table of cases reads at a glance.
std::string Shown(const CMenuItemForm::Controls& controls) {
  // The names are added in a fixed order, so equal controls give equal texts. A web address
  // without bookmarks reads "url [&URL:] target". The focus is not part of the text and is
  // compared separately.
  std::string text;
  if (controls.urlBoxShown) text += "url ";
  if (controls.pageBoxShown) text += "page ";
  if (controls.selectShown) text += "select ";
  if (controls.fileBoxShown) text += "file ";
  if (controls.browseShown) text += "browse ";
  text += "[" + controls.linkLabel.ToUtf8() + "]";
  if (controls.targetEnabled) text += " target";
  if (controls.bookmarksEnabled) text += " bookmarks";
  return text;
}

std::vector<CString> Texts(std::initializer_list<const char16_t*> texts) { return {texts.begin(), texts.end()}; }

}  // namespace

TEST_F(MenuItemFormTest, ClassifiesTheStoredLinkWhenOpening) {
  struct Case {
    const char16_t* url;
    int kind;
    const char* shown;
    // Taken from the file name in the address, not from the page's own name: ./company/about.html
    // gives about although the page is called About.
    const char16_t* pageName;
    // Position in the sorted bookmark list, where 0 is the blank entry; -1 means that nothing is
    // selected. In Home's list of blank, contact, News and top, "#top" is 3.
    int bookmark;
  };
  const char16_t* prompt = kChoosePagePrompt;
  // The page is found by its file name, whatever the folder: ./about.html is accepted although
  // About lies in ./company. A known page with an unknown bookmark keeps its page name but falls
  // back to the address box, as ./about.html#gone shows.
  const Case cases[] = {
      // A page of the project, with or without a bookmark of that page.
      {u"./company/about.html#team", kPageInProject, "page select [&Page:] target bookmarks", u"about", 2},
      {u"./about.html", kPageInProject, "page select [&Page:] target bookmarks", u"about", -1},
      {u"./ABOUT.html", kPageInProject, "page select [&Page:] target bookmarks", u"ABOUT", -1},
      {u"./contact.html#form", kPageInProject, "page select [&Page:] target bookmarks", u"contact", 1},
      // A bookmark of the current page, in any letter case.
      {u"#top", kPageInProject, "page select [&Page:] target bookmarks", prompt, 3},
      {u"#NEWS", kPageInProject, "page select [&Page:] target bookmarks", prompt, 2},
      // A page or bookmark that no longer exists shows the address as it is.
      {u"./old.html", kWebAddress, "url [&URL:] target bookmarks", prompt, -1},
      {u"./about.html#gone", kWebAddress, "url [&URL:] target", u"about", -1},
      {u"#gone", kWebAddress, "url [&URL:] target", prompt, -1},
      {u"index.html", kWebAddress, "url [&URL:] target bookmarks", prompt, -1},
      // Schemes, compared in any letter case.
      {u"http://example.com/./a", kWebAddress, "url [&URL:] target", u"", -1},
      {u"ftp://example.com", kWebAddress, "url [&URL:] target", u"", -1},
      {u"mailto:me@example.com", kEmailAddress, "url [T&o:]", u"", -1},
      {u"MAILTO:me@example.com", kEmailAddress, "url [T&o:]", u"", -1},
      {u"file:///home/me/report.pdf", kFile, "file browse [Filename:] target", u"", -1},
      {u"FILE:C:/report.pdf", kFile, "file browse [Filename:] target", u"", -1},
      {u"smartlink://print", kNoKind, "[Type:] target", u"", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.url).ToUtf8());
    const CMenuItemForm form = Opened(c.url);
    EXPECT_EQ(form.m_nLinkType, c.kind);
    EXPECT_EQ(Shown(form.controls), c.shown);
    EXPECT_EQ(form.m_strPageName, c.pageName);
    EXPECT_EQ(form.m_nBookmark, c.bookmark);
    EXPECT_EQ(form.m_strURL, c.url) << "opening never changes a stored link";
    EXPECT_EQ(form.controls.focus, LinkControl::None);
  }
}

TEST_F(MenuItemFormTest, FillsTheBookmarksOfThePageSortedIgnoringCaseWithTheBlankFirst) {
  // A web address names no page, so the list offered is that of the current page, Home.
  EXPECT_EQ(Opened(u"http://example.com").m_Bookmarks, Texts({u"", u"contact", u"News", u"top"}));
  EXPECT_EQ(Opened(u"./company/about.html").m_Bookmarks, Texts({u"", u"history", u"team"}));
  // Without a site there is no list at all, not even the blank entry.
  EXPECT_EQ(Opened(u"./about.html#team", u"", false).m_Bookmarks, Texts({}));
}

// With no structure to look a page up in, such a link cannot be confirmed as a page and is shown
// as an address, with the stored text unchanged.
TEST_F(MenuItemFormTest, WithoutASiteStructurePageLinksShowAsAddresses) {
  for (const char16_t* url : {u"./about.html", u"#top", u"./about.html#team"}) {
    const CMenuItemForm form = Opened(url, u"", false);
    EXPECT_EQ(form.m_nLinkType, kWebAddress);
    EXPECT_TRUE(form.controls.urlBoxShown);
    EXPECT_EQ(form.m_strURL, url);
  }
}

TEST_F(MenuItemFormTest, FindsTheFirstPageMarkedCurrentAndPagesByNameIgnoringCase) {
  ASSERT_NE(FindCurrentPage(&site_), nullptr);
  EXPECT_EQ(FindCurrentPage(&site_)->GetAttribute(u"name"), u"Home");
  EXPECT_EQ(FindPageByName(&site_, u"CONTACT")->GetAttribute(u"url"), u"./company/contact.html");
  EXPECT_EQ(FindPageByName(&site_, u"Company"), nullptr) << "a folder is not a page";
  EXPECT_EQ(FindPageByName(&site_, u"team"), nullptr) << "a bookmark is not a page";
  EXPECT_EQ(FindPageByName(nullptr, u"Home"), nullptr);
  EXPECT_EQ(FindCurrentPage(nullptr), nullptr);

  CXmlDocument nested;
  // The page lies below an element that is neither a page nor a folder, so the search must go down
  // through elements of any name.
  nested.Parse(u"<site><other><page name=\"Deep\" current_page=\"true\"/></other></site>");
  ASSERT_NE(FindCurrentPage(&nested), nullptr);
  EXPECT_EQ(FindCurrentPage(&nested)->GetAttribute(u"name"), u"Deep");
}

TEST_F(MenuItemFormTest, ANewItemStartsAsAPageLinkWithTheBlankBookmark) {
  CMenuItemForm form = Opened(u"");
  EXPECT_EQ(form.m_nLinkType, kPageInProject);
  EXPECT_EQ(Shown(form.controls), "page select [&Page:] target bookmarks");
  EXPECT_EQ(form.m_strPageName, kChoosePagePrompt);
  // A new item selects the blank entry, while a stored page link without a bookmark opens with -1.
  EXPECT_EQ(form.m_nBookmark, 0);
  EXPECT_EQ(form.Caption(), u"Add Menu Item");
  // OK without choosing a page keeps the item without a link.
  form.Accept();
  EXPECT_EQ(form.m_strURL, u"");
}

// An empty target and "_self" both mean the same window, and names are compared in any letter
// case. "_top" has no kind of its own and counts as a named window, the one kind whose value box
// is enabled. Opening leaves the stored text alone, so an empty target is not rewritten to
// "_self".
TEST_F(MenuItemFormTest, OpensTheStoredTargetAsItsKind) {
  struct Case {
    const char16_t* target;
    int kind;
    bool valueEnabled;
  };
  for (const Case& c :
       {Case{u"", kSameWindow, false}, Case{u"_self", kSameWindow, false}, Case{u"_SELF", kSameWindow, false},
        Case{u"_Blank", kNewWindow, false}, Case{u"main", kNamedWindow, true}, Case{u"_top", kNamedWindow, true}}) {
    const CMenuItemForm form = Opened(u"http://example.com", c.target);
    EXPECT_EQ(form.m_nTargetType, c.kind) << CString(c.target).ToUtf8();
    EXPECT_EQ(form.IsValueEnabled(), c.valueEnabled) << CString(c.target).ToUtf8();
    EXPECT_EQ(form.m_strTarget, c.target);
  }
  // An e-mail link has no target to choose, whatever is stored.
  EXPECT_FALSE(Opened(u"mailto:me@example.com", u"main").IsValueEnabled());
}

// Each change starts the link afresh with the prefix of its kind, or with nothing for a page. A
// stored target survives the change to a web address or a page but is cleared for e-mail and
// files.
TEST_F(MenuItemFormTest, ChangingTheLinkKindSetsTheLinkTheControlsAndTheFocus) {
  struct Case {
    int kind;
    const char16_t* url;
    const char* shown;
    LinkControl focus;
    const char16_t* target;
  };
  const Case cases[] = {
      {kWebAddress, u"http://", "url [&URL:] target", LinkControl::UrlBox, u"main"},
      {kPageInProject, u"", "page select [&Page:] target bookmarks", LinkControl::SelectButton, u"main"},
      {kEmailAddress, u"mailto:", "url [T&o:]", LinkControl::UrlBox, u""},
      {kFile, u"file://", "file browse [Filename:] target", LinkControl::FileBox, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // From a smart link, which shows no kind, so that every kind is a change.
    CMenuItemForm form = Opened(u"smartlink://back", u"main");
    // Set to something other than the blank entry, so that the reset to 0 can be seen.
    form.m_nBookmark = 2;
    form.ChangeLinkKind(c.kind);
    EXPECT_EQ(form.m_nLinkType, c.kind);
    EXPECT_EQ(form.m_strURL, c.url);
    EXPECT_EQ(Shown(form.controls), c.shown);
    EXPECT_EQ(form.controls.focus, c.focus);
    EXPECT_EQ(form.m_strTarget, c.target);
    EXPECT_EQ(form.m_nBookmark, 0) << "the blank bookmark is selected";
    // The expected value follows from the target kind the form ended up with, except that an
    // e-mail link disables the box in any case.
    EXPECT_EQ(form.IsValueEnabled(), form.m_nTargetType == kNamedWindow && c.kind != kEmailAddress);
  }
}

TEST_F(MenuItemFormTest, AWebAddressKeepsAPageAddressButNotAnotherKindsLink) {
  CMenuItemForm page = Opened(u"");
  page.ApplyChosenPage(&Page(u"About"));
  page.ChangeLinkKind(kWebAddress);
  EXPECT_EQ(page.m_strURL, u"./company/about.html");

  CMenuItemForm email = Opened(u"mailto:me@example.com");
  email.ChangeLinkKind(kWebAddress);
  EXPECT_EQ(email.m_strURL, u"http://");
  // E-mail had disabled the target, and leaving that kind must enable it again.
  EXPECT_TRUE(email.controls.targetEnabled);
  EXPECT_EQ(email.controls.linkLabel, kUrlLabel);
}

TEST_F(MenuItemFormTest, AChosenPageGivesItsAddressNameAndBookmarks) {
  CMenuItemForm form = Opened(u"");
  form.ApplyChosenPage(&Page(u"About"));
  EXPECT_EQ(form.m_strURL, u"./company/about.html");
  EXPECT_EQ(form.m_strPageName, u"About");
  EXPECT_EQ(form.m_Bookmarks, Texts({u"", u"history", u"team"}));
  EXPECT_EQ(form.m_nBookmark, 0);
  EXPECT_EQ(form.m_nLinkType, kPageInProject);

  // OK without a page chosen changes only the kind and the bookmark.
  form.m_nBookmark = 2;
  // A null page stands for OK without a selection. Entry 2 was selected just before, so the 0
  // below comes from this call, while the address stays.
  form.ApplyChosenPage(nullptr);
  EXPECT_EQ(form.m_strURL, u"./company/about.html");
  EXPECT_EQ(form.m_nBookmark, 0);
}

TEST_F(MenuItemFormTest, ABookmarkIsAppendedReplacedOrCutFromThePageAddress) {
  struct Case {
    const char16_t* url;
    int bookmark;
    const char16_t* expected;
  };
  // About's list: "", "history", "team".
  const Case cases[] = {
      {u"./company/about.html", 2, u"./company/about.html#team"},
      {u"./company/about.html#history", 2, u"./company/about.html#team"},
      {u"./company/about.html#history", 0, u"./company/about.html"},
      {u"./company/about.html", 0, u"./company/about.html"},
  };
  for (const Case& c : cases) {
    CMenuItemForm form = Opened(u"");
    form.ApplyChosenPage(&Page(u"About"));
    // Set after the page was chosen, so the bookmark list stays About's while each case starts
    // from its own address. With "#history" stored and entry 2 chosen, the old part is cut at the
    // "#" and "#team" takes its place.
    form.m_strURL = c.url;
    form.ChooseBookmark(c.bookmark);
    EXPECT_EQ(form.m_strURL, c.expected) << CString(c.url).ToUtf8() << " " << c.bookmark;
    EXPECT_EQ(form.m_nBookmark, c.bookmark);
  }

  // Without a page chosen a bookmark is one of the current page.
  CMenuItemForm current = Opened(u"");
  // The list is Home's, where entry 3 is top. With no page address in front, the link is the
  // bookmark alone.
  current.ChooseBookmark(3);
  EXPECT_EQ(current.m_strURL, u"#top");

  // Another kind of link keeps its address; the blank entry still cuts a bookmark off.
  CMenuItemForm web = Opened(u"http://example.com/a#b");
  web.ChooseBookmark(1);
  EXPECT_EQ(web.m_strURL, u"http://example.com/a#b");
  web.ChooseBookmark(0);
  EXPECT_EQ(web.m_strURL, u"http://example.com/a");
  // The list has four entries, so 7 lies past its end and changes nothing.
  web.ChooseBookmark(7);
  EXPECT_EQ(web.m_strURL, u"http://example.com/a");
}

TEST_F(MenuItemFormTest, ChoosingATargetKindStoresItsName) {
  CMenuItemForm form = Opened(u"http://example.com", u"main");
  form.ChangeTargetKind(kSameWindow);
  EXPECT_EQ(form.m_strTarget, u"_self") << "the same window is stored, not left empty";
  EXPECT_FALSE(form.IsValueEnabled());
  form.ChangeTargetKind(kNewWindow);
  EXPECT_EQ(form.m_strTarget, u"_blank");
  // The name starts empty for the user to fill in; the earlier "main" does not come back.
  form.ChangeTargetKind(kNamedWindow);
  EXPECT_EQ(form.m_strTarget, u"");
  EXPECT_TRUE(form.IsValueEnabled());
}

TEST_F(MenuItemFormTest, LeavesWithTheLinkOfItsKind) {
  // A file is its full path, whatever the hidden URL box holds.
  CMenuItemForm file = Opened(u"file:///old/report.pdf");
  EXPECT_EQ(file.m_strFileName, u"/old/report.pdf");
  file.m_strURL = u"http://typed.example";
  file.ChooseFile(u"/home/me/My Report.pdf");
  file.Accept();
  EXPECT_EQ(file.m_strURL, u"file:///home/me/My Report.pdf");

  // A smart link stays as it is.
  CMenuItemForm smart = Opened(u"smartlink://reload");
  // A smart link belongs to none of the four kinds, so accepting has nothing to rebuild and must
  // not clear it.
  smart.Accept();
  EXPECT_EQ(smart.m_strURL, u"smartlink://reload");

  // E-mail and web addresses are what the box holds.
  CMenuItemForm email = Opened(u"");
  email.ChangeLinkKind(kEmailAddress);
  email.m_strURL = u"mailto:me@example.com";
  email.Accept();
  EXPECT_EQ(email.m_strURL, u"mailto:me@example.com");
}

TEST_F(MenuItemFormTest, AcceptsOnlyWithACaptionAndNamesItsMode) {
  CMenuItemForm form = Opened(u"");
  // The caption alone decides: the link is still empty here and the form can be accepted.
  EXPECT_TRUE(form.CanAccept());
  form.m_strText.Empty();
  EXPECT_FALSE(form.CanAccept());
  // A form starts in add mode, so the edit caption needs the flag cleared.
  form.m_bAddMode = 0;
  EXPECT_EQ(form.Caption(), u"Edit Menu Item");
}

TEST_F(MenuItemFormTest, SelectsTheStoredIconExactlyBeforeByItsBeginning) {
  const std::vector<CString> entries = Texts({u"(none)", u"home-outline", u"home", u"house"});
  struct Case {
    const char16_t* icon;
    int entry;
  };
  // The whole list is searched for an exact name before beginnings count. "HOME" gives 2 although
  // home-outline at 1 also begins with it; "hou" has no exact match and gives house at 3. An empty
  // or unknown icon falls back to entry 0.
  for (const Case& c : {Case{u"", 0}, Case{u"HOME", 2}, Case{u"hou", 3}, Case{u"home-", 1}, Case{u"missing", 0}}) {
    CMenuItemForm form;
    form.m_strIcon = c.icon;
    EXPECT_EQ(form.IconSelectionIn(entries), c.entry) << CString(c.icon).ToUtf8();
  }
  CMenuItemForm form;
  form.ChooseIcon(2, u"home");
  EXPECT_EQ(form.m_strIcon, u"home");
  // Entry 0 stands for no icon, so its text "(none)" must not be stored as a name. An index of -1,
  // with nothing selected, leaves the icon empty as well.
  form.ChooseIcon(0, u"(none)");
  EXPECT_EQ(form.m_strIcon, u"");
  form.ChooseIcon(-1, u"");
  EXPECT_EQ(form.m_strIcon, u"");
}
