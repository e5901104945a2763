/*
 * Drives the real menu item dialog through its widgets and checks what it shows and which values
 * its public fields hold afterwards. Most tests open it with Show, reach controls by ID through At
 * and Combo, and press OK, after which the link, target or icon is read from the dialog's fields.
 * The fields go in before the dialog is shown, because showing it is what fills the controls. The
 * site document loaded in SetUp supplies the pages and bookmarks, and the dialog only points at
 * it.
 */
#include "framework/ui/CAddChildItemDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "framework/ui/CHistoryCombo.h"
#include "framework/ui/CSelectPageDlg.h"
#include "framework/ui/rules/AddChildItemTemplate.h"
#include "framework/ui/rules/SiteStructurePages.h"
#include "platform/qt/QtConversions.h"
#include "tests/widgets/NamedIcons.h"
#include "tests/widgets/ShownStylePage.h"
#include "tests/widgets/UnnamedControls.h"

namespace {

// The item dialog shown as the General page shows it, with the fixture's site structure.
class AddChildItemDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs against a site that did
    // not load. Load answers non-zero on success.
    ASSERT_NE(site_.Load(CString::FromUtf8(ZV_FIXTURES_DIR "/site-structure/menu-item-site.xml")), 0);
  }

  // Opens the dialog for an item; the caller may set more fields before it shows.
  CAddChildItemDlg& Show(const char16_t* url, const char16_t* target = u"", bool edit = false) {
    // Assigning the new dialog destroys the one from an earlier Show, so a reference kept from
    // that call must not be used again.
    dialog_ = std::make_unique<CAddChildItemDlg>();
    dialog_->m_bAddMode = edit ? 0 : 1;
    dialog_->m_pSiteStructure = &site_;
    dialog_->m_strText = u"Item1";
    dialog_->m_strURL = url;
    dialog_->m_strTarget = target;
    dialog_->show();
    dialog_->activateWindow();
    // Focus checks depend on this wait: a widget reports hasFocus only while its window is the
    // active one.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    return *dialog_;
  }

  template <typename Control = QWidget>
  Control& At(int id) {
    // The pointer is dereferenced at once, so the ID must belong to a control of the requested
    // type in the open dialog.
    return *dialog_->GetDlgItemAs<Control>(id);
  }
  QComboBox& Combo(int id) { return At<QComboBox>(id); }
  // Chooses the entry as the user does, a click in the open list, so that choosing the entry
  // already shown reaches the dialog too.
  void Choose(int id, int entry) {
    QComboBox& box = Combo(id);
    // The entry is picked by its text, so the index is turned into text first; the message gives
    // the index when no such entry can be picked.
    EXPECT_TRUE(PickEntry(box, box.itemText(entry))) << "no entry " << entry;
  }
  QString LinkLabel() { return At<QLabel>(IDC_LINK_LABEL).text(); }
  // isVisible also needs every parent to be visible, so this answers for a control only after the
  // dialog itself has been shown.
  bool Shown(int id) { return At(id).isVisible(); }
  void PressOk() { QTest::mouseClick(&At<QPushButton>(IDOK), Qt::LeftButton); }

  // Declared before dialog_ and so destroyed after it: the dialog's m_pSiteStructure points at a
  // live document for as long as the dialog exists.
  CXmlDocument site_;
  std::unique_ptr<CAddChildItemDlg> dialog_;
};

}  // namespace

TEST_F(AddChildItemDlgTest, ANewItemOpensAsAPageLinkWaitingForAPage) {
  CAddChildItemDlg& dialog = Show(u"");
  EXPECT_EQ(dialog.windowTitle(), "Add Menu Item");
  EXPECT_EQ(Combo(IDC_LINK_TYPE).currentText(), "Page in this project");
  EXPECT_EQ(LinkLabel(), "&Page:");
  EXPECT_TRUE(Shown(IDC_LINK_PAGE));
  EXPECT_TRUE(Shown(IDC_SELECT_PAGE));
  EXPECT_FALSE(Shown(IDC_LINK_URL));
  EXPECT_FALSE(Shown(IDC_LINK_FILE));
  EXPECT_FALSE(Shown(IDC_BROWSE_FILE));
  EXPECT_EQ(At<QLineEdit>(IDC_LINK_PAGE).text(), "Click 'Select' to choose a page");
  EXPECT_EQ(At<QLineEdit>(IDC_ITEM_TEXT).text(), "Item1");
  EXPECT_EQ(Combo(IDC_TARGET_TYPE).currentText(), "Open in the same browser window");
  EXPECT_FALSE(At(IDC_TARGET_NAME).isEnabled());
  // The bookmarks of the current page, blank first, sorted ignoring case.
  QComboBox& bookmarks = Combo(IDC_BOOKMARK);
  // The count includes the blank entry, so the page has three bookmarks.
  ASSERT_EQ(bookmarks.count(), 4);
  EXPECT_EQ(bookmarks.itemText(0), "");
  EXPECT_EQ(bookmarks.itemText(2), "News");
  PressOk();
  EXPECT_EQ(dialog.result(), IDOK);
  // The hint in the page box is only shown text; OK must not store it as an address.
  EXPECT_EQ(dialog.m_strURL, u"") << "no page chosen: no link";
}

TEST_F(AddChildItemDlgTest, OpensAStoredPageWithItsBookmark) {
  CAddChildItemDlg& dialog = Show(u"./company/about.html#team", u"main", true);
  EXPECT_EQ(dialog.windowTitle(), "Edit Menu Item");
  EXPECT_EQ(Combo(IDC_LINK_TYPE).currentText(), "Page in this project");
  // The stored address is split at '#': the part before it finds the page, shown as "about", and
  // "team" goes to the bookmark box.
  EXPECT_EQ(At<QLineEdit>(IDC_LINK_PAGE).text(), "about");
  EXPECT_EQ(Combo(IDC_BOOKMARK).currentText(), "team");
  EXPECT_EQ(Combo(IDC_TARGET_TYPE).currentText(), "Open in another window or frame");
  // "main" is none of the fixed targets, so it counts as a named window, the kind that enables the
  // name box.
  EXPECT_TRUE(At(IDC_TARGET_NAME).isEnabled());
  EXPECT_EQ(Combo(IDC_TARGET_NAME).currentText(), "main");
}

TEST_F(AddChildItemDlgTest, APageThatNoLongerExistsShowsItsAddress) {
  Show(u"./old.html");
  // An address matching no page falls back to the external kind with its text unchanged, so the
  // stored link stays visible.
  EXPECT_EQ(Combo(IDC_LINK_TYPE).currentText(), "External web address");
  EXPECT_EQ(LinkLabel(), "&URL:");
  EXPECT_TRUE(Shown(IDC_LINK_URL));
  EXPECT_EQ(Combo(IDC_LINK_URL).currentText(), "./old.html");
  // The accessible name follows the label without its '&' mnemonic mark.
  EXPECT_EQ(At(IDC_LINK_URL).accessibleName(), "URL:");
}

TEST_F(AddChildItemDlgTest, ASmartLinkShowsNoKindAndStaysAsItIs) {
  CAddChildItemDlg& dialog = Show(u"smartlink://print");
  // An index of -1 is a combo box with nothing selected.
  EXPECT_EQ(Combo(IDC_LINK_TYPE).currentIndex(), -1);
  EXPECT_EQ(LinkLabel(), "Type:");
  for (const int box : {IDC_LINK_URL, IDC_LINK_PAGE, IDC_LINK_FILE, IDC_SELECT_PAGE, IDC_BROWSE_FILE}) {
    EXPECT_FALSE(Shown(box)) << box;
  }
  PressOk();
  // With no kind selected there is no box to read an address from, so OK must leave the field
  // alone.
  EXPECT_EQ(dialog.m_strURL, u"smartlink://print");
}

TEST_F(AddChildItemDlgTest, ChoosingALinkKindShowsItsControlsAndKeepsATypedAddressWhenChosenAgain) {
  // The upper-case scheme checks that the link kind is recognised whatever the case of its
  // letters.
  Show(u"MAILTO:me@example.com");
  EXPECT_EQ(Combo(IDC_LINK_TYPE).currentText(), "Email address");
  EXPECT_EQ(LinkLabel(), "T&o:");
  EXPECT_FALSE(At(IDC_TARGET_TYPE).isEnabled());

  Choose(IDC_LINK_TYPE, 0);
  EXPECT_EQ(Combo(IDC_LINK_URL).currentText(), "http://");
  EXPECT_EQ(LinkLabel(), "&URL:");
  EXPECT_TRUE(At(IDC_TARGET_TYPE).isEnabled());
  EXPECT_FALSE(At(IDC_BOOKMARK).isEnabled());
  EXPECT_TRUE(At(IDC_LINK_URL).hasFocus());
  Combo(IDC_LINK_URL).setEditText("http://example.com/typed");
  Choose(IDC_LINK_TYPE, 0);
  EXPECT_EQ(Combo(IDC_LINK_URL).currentText(), "http://example.com/typed") << "the kind did not change";

  Choose(IDC_LINK_TYPE, 3);
  EXPECT_EQ(LinkLabel(), "Filename:");
  EXPECT_TRUE(At(IDC_LINK_FILE).hasFocus()) << "the path is typed or browsed in the file box";
  EXPECT_TRUE(Shown(IDC_LINK_FILE));
  EXPECT_TRUE(Shown(IDC_BROWSE_FILE));
  EXPECT_FALSE(Shown(IDC_LINK_URL));
  EXPECT_EQ(At(IDC_LINK_FILE).accessibleName(), "Filename:");
}

TEST_F(AddChildItemDlgTest, SelectFillsThePageAndItsBookmarksAndCancelChangesNothing) {
  CAddChildItemDlg& dialog = Show(u"");
  QStringList pageNames;
  int answer = IDCANCEL;
  // Stands in for running the page selection dialog. It captures answer by reference, so the same
  // runner cancels on the first click and confirms on the second.
  dialog.SetSelectPageRunner([&](CSelectPageDlg& select) {
    pageNames.append(ToQString(select.m_strPageName));
    if (answer == IDOK) select.m_pSelectedPage = FindPageByName(&site_, u"About");
    return answer;
  });
  QTest::mouseClick(&At<QPushButton>(IDC_SELECT_PAGE), Qt::LeftButton);
  EXPECT_EQ(At<QLineEdit>(IDC_LINK_PAGE).text(), "Click 'Select' to choose a page");
  answer = IDOK;
  QTest::mouseClick(&At<QPushButton>(IDC_SELECT_PAGE), Qt::LeftButton);
  // Both calls received the same text, which shows that the cancelled first call left the page box
  // as it was.
  EXPECT_EQ(pageNames, (QStringList{"Click 'Select' to choose a page", "Click 'Select' to choose a page"}));
  EXPECT_EQ(At<QLineEdit>(IDC_LINK_PAGE).text(), "About");
  // The list now belongs to the selected page: the blank entry and two bookmarks, in place of the
  // four entries of the current page.
  ASSERT_EQ(Combo(IDC_BOOKMARK).count(), 3);
  EXPECT_EQ(Combo(IDC_BOOKMARK).itemText(2), "team");
  Choose(IDC_BOOKMARK, 2);
  PressOk();
  EXPECT_EQ(dialog.m_strURL, u"./company/about.html#team");
}

TEST_F(AddChildItemDlgTest, AFileLinkIsTheBrowsedPathAfterFileScheme) {
  CAddChildItemDlg& dialog = Show(u"http://example.com");
  QString filter;
  // Replaces the file dialog: it keeps the filter offered to the user and returns a fixed path
  // with spaces in it.
  dialog.SetFileChooser([&](QWidget*, const QString& offered) {
    filter = offered;
    return QStringLiteral("/home/me/My Report.pdf");
  });
  Choose(IDC_LINK_TYPE, 3);
  QTest::mouseClick(&At<QPushButton>(IDC_BROWSE_FILE), Qt::LeftButton);
  EXPECT_EQ(filter, "All Files (*)");
  EXPECT_EQ(At<QLineEdit>(IDC_LINK_FILE).text(), "/home/me/My Report.pdf");
  PressOk();
  EXPECT_EQ(dialog.m_strURL, u"file:///home/me/My Report.pdf");
}

TEST_F(AddChildItemDlgTest, TheTargetKindStoresItsNameAndANamedWindowIsTyped) {
  // The odd case of "_Blank" checks that the fixed targets are matched ignoring case.
  CAddChildItemDlg& dialog = Show(u"http://example.com", u"_Blank");
  EXPECT_EQ(Combo(IDC_TARGET_TYPE).currentText(), "Open in a new browser window");
  Choose(IDC_TARGET_TYPE, 2);
  ASSERT_TRUE(At(IDC_TARGET_NAME).isEnabled());
  // The fixed target's name is not carried into the box as if it were a window name.
  EXPECT_EQ(Combo(IDC_TARGET_NAME).currentText(), "");
  Combo(IDC_TARGET_NAME).setEditText("main");
  PressOk();
  EXPECT_EQ(dialog.m_strTarget, u"main");

  // This Show replaces the first dialog, so only again may be used from here on.
  CAddChildItemDlg& again = Show(u"http://example.com", u"main");
  Choose(IDC_TARGET_TYPE, 0);
  PressOk();
  EXPECT_EQ(again.m_strTarget, u"_self");
}

TEST_F(AddChildItemDlgTest, OkIsEnabledOnlyWithACaption) {
  Show(u"http://example.com");
  QLineEdit& text = At<QLineEdit>(IDC_ITEM_TEXT);
  text.selectAll();
  // Real key presses are used so that the dialog hears of the change as it does when a user types.
  QTest::keyClick(&text, Qt::Key_Delete);
  EXPECT_FALSE(At(IDOK).isEnabled());
  QTest::keyClicks(&text, "Home");
  EXPECT_TRUE(At(IDOK).isEnabled());
}

TEST_F(AddChildItemDlgTest, RemembersTheAddressesConfirmedWithOk) {
  // Addresses remembered earlier would mix with this one, so the stored settings are cleared
  // first.
  QSettings().remove(QString());
  CAddChildItemDlg& first = Show(u"http://example.com/news");
  PressOk();
  EXPECT_EQ(first.result(), IDOK);
  Show(u"");
  QComboBox& history = Combo(IDC_LINK_URL);
  ASSERT_GE(history.count(), 1);
  // The second dialog opens as a page link with its address box hidden, yet the history must
  // already be filled.
  EXPECT_EQ(history.itemText(history.count() - 1), "http://example.com/news");
}

TEST_F(AddChildItemDlgTest, VarnethOffersTheFontAwesomeIconsAfterNone) {
  dialog_ = std::make_unique<CAddChildItemDlg>();
  dialog_->m_strIcon = u"HOME";
  dialog_->show();
  QComboBox& icons = Combo(IDC_ITEM_ICON);
  // The "(None)" entry and 636 icons.
  ASSERT_EQ(icons.count(), 637);
  EXPECT_EQ(icons.itemText(0), "(None)");
  EXPECT_EQ(icons.itemText(1), "500px");
  // The stored "HOME" finds its entry ignoring case, and the box shows the list's own spelling.
  EXPECT_EQ(icons.currentText(), "home");
  Choose(IDC_ITEM_ICON, 0);
  PressOk();
  EXPECT_EQ(dialog_->m_strIcon, u"");
}

TEST_F(AddChildItemDlgTest, OrbalisOffersTheIconsOfTheChosenFont) {
  dialog_ = std::make_unique<CAddChildItemDlg>(NamedIcons(u"Arrows", {u"arrow-up", u"arrow-down"}));
  dialog_->m_strIconFont = u"Arrows";
  dialog_->show();
  QComboBox& icons = Combo(IDC_ITEM_ICON);
  ASSERT_EQ(icons.count(), 3);
  EXPECT_EQ(icons.itemText(0), "(none)");
  EXPECT_EQ(icons.currentIndex(), 0);
  Choose(IDC_ITEM_ICON, 2);
  PressOk();
  // Entry 0 is "(none)", so entry 2 is the second name given: the icons keep the order given and
  // are not sorted, which would put arrow-down first.
  EXPECT_EQ(dialog_->m_strIcon, u"arrow-down");
  EXPECT_EQ(icons.height(), Combo(IDC_LINK_TYPE).height());
}

TEST_F(AddChildItemDlgTest, EveryControlIsNamedForScreenReaders) {
  CAddChildItemDlg& dialog = Show(u"http://example.com");
  // Comparing with an empty vector makes a failure print the IDs of the controls that lack a name.
  EXPECT_EQ(UnnamedControls(dialog), std::vector<int>{});
  EXPECT_EQ(At(IDC_ITEM_TEXT).accessibleName(), "Text:");
  EXPECT_EQ(At(IDC_BOOKMARK).accessibleName(), "Bookmark:");
  EXPECT_EQ(At(IDC_TARGET_NAME).accessibleName(), "Value:");
}
