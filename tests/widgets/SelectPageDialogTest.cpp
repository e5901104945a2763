/*
 * Opens the page chooser on a fixture site and checks which node it selects or expands, which page
 * it hands back, and which folder it remembers for the next time. OpenDialog fills in the site and
 * the page name, then shows the dialog; the tests act on its tree and read the outcome from
 * result() and m_pSelectedPage. The site is loaded once and shared, so no test may change it. The
 * remembered folder lives in the user's settings, so RememberedFolder has to set it up before a
 * dialog opens and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>
#include <QSizeGrip>
#include <QTest>
#include <QTreeWidget>
#include <string>

#include "framework/CXmlDocument.h"
#include "framework/ui/CSelectPageDlg.h"
#include "framework/ui/rules/MenuItemLinkKinds.h"
#include "framework/ui/rules/SelectPageTemplate.h"
#include "platform/qt/QtConversions.h"
#include "tests/widgets/ScopedScreenDpi.h"

namespace {

// Both statics are set on the first call only, so the file is read once per run. The expectation
// is repeated on each call, so a fixture that failed to load is reported in every test that asks
// for the site, not just in the first.
CXmlDocument& Site() {
  static CXmlDocument site;
  static const bool loaded =
      site.Load(CString::FromUtf8(std::string(ZV_FIXTURES_DIR) + "/site-structure/select-page-site.xml")) > 0;
  EXPECT_TRUE(loaded);
  return site;
}

// The host's remembered folder, as the previous run left it.
class RememberedFolder {
 public:
  // An empty name removes the key instead of storing an empty string, which gives the state of a
  // user who has not expanded a folder yet. The sync writes the change out before a dialog is
  // opened.
  explicit RememberedFolder(const QString& name) {
    if (name.isEmpty()) {
      settings_.remove("Settings/LastExpanded");
    } else {
      settings_.setValue("Settings/LastExpanded", name);
    }
    settings_.sync();
  }
  // Removes the whole Settings group, not only the one key, so the next test does not inherit
  // anything from it.
  ~RememberedFolder() { settings_.remove("Settings"); }
  QString Now() {
    // Syncing first also picks up what was written through another QSettings object, such as the
    // dialog's.
    settings_.sync();
    return settings_.value("Settings/LastExpanded").toString();
  }

 private:
  // The store is located by the application's organization and name, so both must be set before
  // this object is made and must match those the dialog uses.
  QSettings settings_{QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                      QCoreApplication::applicationName()};
};

// The Select Page dialog as the item dialog opens it.
struct OpenDialog {
  // The site and the name are assigned before show(), since the tests expect a filled tree with
  // its selection in place as soon as the constructor returns.
  explicit OpenDialog(const CString& pageName, CTreeIconSizing sizing = CTreeIconSizing::kByScreenDensity)
      : dialog(sizing) {
    dialog.m_pSiteStructure = &Site();
    dialog.m_strPageName = pageName;
    dialog.show();
  }
  QTreeWidget& Tree() { return *dialog.Tree(); }
  // Walks down from the root, whose own label is not part of the path: "Company/News" looks for
  // Company below Web Site, then for News below Company. Among siblings with the same label the
  // first wins, an empty path gives the root, and a missing label gives null, which most callers
  // do not check.
  QTreeWidgetItem* Node(const char* path) {
    QTreeWidgetItem* node = Tree().topLevelItem(0);
    for (const QString& label : QString(path).split('/', Qt::SkipEmptyParts)) {
      QTreeWidgetItem* next = nullptr;
      for (int i = 0; i < node->childCount() && next == nullptr; ++i) {
        if (node->child(i)->text(0) == label) next = node->child(i);
      }
      node = next;
      if (node == nullptr) return nullptr;
    }
    return node;
  }
  QPushButton& Ok() { return *dialog.GetDlgItemAs<QPushButton>(IDOK); }
  // As the user's hand does it: a click, then the second press that makes it a double click.
  void DoubleClick(QTreeWidgetItem* item) {
    // visualItemRect is only useful for an item that is laid out, so the item is scrolled to
    // first, which also opens closed parents. The rectangle is in viewport coordinates, hence the
    // clicks go to the viewport and not to the tree.
    Tree().scrollToItem(item);
    const QPoint centre = Tree().visualItemRect(item).center();
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, centre);
  }

  CSelectPageDlg dialog;
};

// Lists direct children only, in tree order, so comparisons with it check the order as well.
QStringList Children(QTreeWidgetItem* node) {
  QStringList labels;
  for (int i = 0; i < node->childCount(); ++i) labels.append(node->child(i)->text(0));
  return labels;
}

}  // namespace

TEST(SelectPageDialogTest, ShowsTheSiteUnderWebSiteWithTheRootExpanded) {
  // Braces are needed here: with parentheses the line would declare a function, and no settings
  // would be cleared.
  const RememberedFolder nothing{QString()};
  OpenDialog open(u"");
  EXPECT_EQ(open.dialog.windowTitle(), "Select Page");
  EXPECT_FALSE(open.dialog.windowIcon().isNull());
  ASSERT_EQ(open.Tree().topLevelItemCount(), 1);
  QTreeWidgetItem* root = open.Tree().topLevelItem(0);
  EXPECT_EQ(root->text(0), "Web Site");
  EXPECT_TRUE(root->isExpanded());
  EXPECT_EQ(Children(root), (QStringList{"Home", "Products", "Company"}));
  EXPECT_EQ(Children(open.Node("Company/News")), QStringList{"Press"});
  EXPECT_FALSE(open.Node("Products")->isExpanded());
  EXPECT_TRUE(open.Tree().selectedItems().isEmpty());
  EXPECT_EQ(open.dialog.m_pSelectedPage, nullptr);
  // Pages, folders and the root each have their own picture.
  const qint64 page = open.Node("Home")->icon(0).cacheKey();
  EXPECT_NE(page, open.Node("Products")->icon(0).cacheKey());
  EXPECT_NE(page, root->icon(0).cacheKey());
  // Copies of one QIcon share a cache key, so equal keys mean that both pages show the same icon
  // and not merely similar ones.
  EXPECT_EQ(page, open.Node("Products/Widgets")->icon(0).cacheKey());
}

TEST(SelectPageDialogTest, TreePicturesFollowTheScreenDensityInOrbalisAndStayAt16InVarneth) {
  struct Case {
    int dpi;
    CTreeIconSizing sizing;
    int side;
  };
  // The sizes are steps, not a proportional scale: scaling 16 from 96 dpi would give 20 at 120 dpi
  // and 12 at 72, but both get 24. With kFixed the density has no influence.
  const Case cases[] = {{96, CTreeIconSizing::kByScreenDensity, 16}, {120, CTreeIconSizing::kByScreenDensity, 24},
                        {72, CTreeIconSizing::kByScreenDensity, 24}, {192, CTreeIconSizing::kByScreenDensity, 32},
                        {192, CTreeIconSizing::kFixed, 16},          {120, CTreeIconSizing::kFixed, 16}};
  for (const Case& c : cases) {
    // Declared before the dialog, so the density is in force when the pictures are chosen and is
    // given back only after the dialog is gone.
    const ScopedScreenDpi dpi(c.dpi);
    OpenDialog open(u"", c.sizing);
    EXPECT_EQ(open.dialog.IconSize(), c.side) << c.dpi;
    EXPECT_EQ(open.Tree().iconSize(), QSize(c.side, c.side)) << c.dpi;
    // The icon holds just the one size, the same as the tree's, so the pictures are not rescaled
    // when drawn.
    EXPECT_EQ(open.Node("Home")->icon(0).availableSizes(), QList<QSize>{QSize(c.side, c.side)}) << c.dpi;
  }
}

TEST(SelectPageDialogTest, OpensOnTheNamedPageTheFirstOfItsNameInAnyCase) {
  RememberedFolder remembered("Company");
  // Two nodes match: the page Products/Archive/News and the folder Company/News. The first lies a
  // level deeper but comes earlier in tree order, and it is the one expected.
  OpenDialog open(u"NEWS");
  QTreeWidgetItem* news = open.Node("Products/Archive/News");
  ASSERT_EQ(open.Tree().selectedItems(), QList<QTreeWidgetItem*>{news});
  EXPECT_TRUE(open.Node("Products")->isExpanded());
  EXPECT_TRUE(open.Node("Products/Archive")->isExpanded());
  EXPECT_FALSE(open.Node("Company")->isExpanded());  // the remembered folder is not used
  EXPECT_TRUE(open.Ok().isEnabled());
  // The dialog's own expansions are not remembered.
  EXPECT_EQ(remembered.Now(), "Company");
  QTest::mouseClick(&open.Ok(), Qt::LeftButton);
  EXPECT_EQ(open.dialog.result(), IDOK);
  ASSERT_NE(open.dialog.m_pSelectedPage, nullptr);
  // The url tells the two nodes called News apart, which the name could not.
  EXPECT_EQ(open.dialog.m_pSelectedPage->GetAttribute(u"url"), u"./products/archive/news.html");
}

TEST(SelectPageDialogTest, ANameThatIsGoneIsIgnored) {
  RememberedFolder remembered("Archive");
  OpenDialog open(u"Removed page");
  EXPECT_TRUE(open.Tree().selectedItems().isEmpty());
  // A name that is not found still keeps the remembered folder from being opened. Compare the
  // last-expanded test, where the dialog gets the prompt text instead of a name and does open it.
  EXPECT_FALSE(open.Node("Products/Archive")->isExpanded());
}

TEST(SelectPageDialogTest, FoldersAreNeverTakenAndTheRootDoesNothing) {
  const RememberedFolder nothing{QString()};
  OpenDialog open(u"Home");
  open.Tree().setCurrentItem(open.Node("Products"));
  EXPECT_FALSE(open.Ok().isEnabled());
  open.Tree().setCurrentItem(open.Node("Products/Widgets"));
  EXPECT_TRUE(open.Ok().isEnabled());
  // The root leaves OK as it was, and OK on the root does nothing.
  open.Tree().setCurrentItem(open.Tree().topLevelItem(0));
  EXPECT_TRUE(open.Ok().isEnabled());
  QTest::mouseClick(&open.Ok(), Qt::LeftButton);
  EXPECT_TRUE(open.dialog.isVisible());
  // Still null although Home and Widgets were selected before: selecting a page alone does not
  // hand it over.
  EXPECT_EQ(open.dialog.m_pSelectedPage, nullptr);

  // A double click on a folder opens or closes it; the dialog stays.
  QTreeWidgetItem* products = open.Node("Products");
  products->setExpanded(false);  // showing Widgets opened it
  open.DoubleClick(products);
  EXPECT_TRUE(open.dialog.isVisible());
  EXPECT_TRUE(products->isExpanded());
  // The double click records the folder here even though the dialog stays open, so a pointer that
  // is set does not by itself mean that a page was taken.
  ASSERT_NE(open.dialog.m_pSelectedPage, nullptr);
  EXPECT_EQ(open.dialog.m_pSelectedPage->GetAttribute(u"name"), u"Products");
  EXPECT_FALSE(open.Ok().isEnabled());
  open.DoubleClick(products);
  EXPECT_FALSE(products->isExpanded());
  EXPECT_TRUE(open.dialog.isVisible());
}

TEST(SelectPageDialogTest, ADoubleClickOnAPageTakesIt) {
  const RememberedFolder nothing{QString()};
  OpenDialog open(u"Press");
  open.DoubleClick(open.Node("Company/News/Press"));
  EXPECT_FALSE(open.dialog.isVisible());
  EXPECT_EQ(open.dialog.result(), IDOK);
  ASSERT_NE(open.dialog.m_pSelectedPage, nullptr);
  EXPECT_EQ(open.dialog.m_pSelectedPage->GetAttribute(u"url"), u"./company/press.html");
}

TEST(SelectPageDialogTest, CancelTakesNothing) {
  const RememberedFolder nothing{QString()};
  OpenDialog open(u"Home");
  // Home is selected at this point and could be taken, so the null pointer below is due to
  // cancelling and not to a missing selection.
  QTest::keyClick(&open.dialog, Qt::Key_Escape);
  EXPECT_EQ(open.dialog.result(), IDCANCEL);
  EXPECT_EQ(open.dialog.m_pSelectedPage, nullptr);
}

TEST(SelectPageDialogTest, TheFolderExpandedLastIsRememberedAndOpensTheNextTime) {
  RememberedFolder remembered{QString()};
  {
    OpenDialog open{CString(MenuItemLink::kChoosePagePrompt)};
    // Moves the selection away from Products first, because expanding the selected node is not
    // remembered.
    open.Tree().setCurrentItem(open.Node("Home"));
    open.Tree().expandItem(open.Node("Products"));
    // Read while the dialog is still open: the folder is stored on expanding, not on closing.
    EXPECT_EQ(remembered.Now(), "Products");
    open.Tree().expandItem(open.Node("Products/Archive"));
    EXPECT_EQ(remembered.Now(), "Archive");
    // Collapsing, the root and the selected node leave the value alone.
    open.Tree().collapseItem(open.Node("Products/Archive"));
    open.Tree().collapseItem(open.Tree().topLevelItem(0));
    open.Tree().expandItem(open.Tree().topLevelItem(0));
    open.Tree().setCurrentItem(open.Node("Company"));
    // Company is both selected and expanded here, so Archive has to survive as the remembered
    // folder.
    open.Tree().expandItem(open.Node("Company"));
    EXPECT_EQ(remembered.Now(), "Archive");
  }
  OpenDialog next{CString(MenuItemLink::kChoosePagePrompt)};
  QTreeWidgetItem* archive = next.Node("Products/Archive");
  EXPECT_TRUE(archive->isExpanded());
  EXPECT_TRUE(next.Node("Products")->isExpanded());
  EXPECT_TRUE(next.Tree().selectedItems().isEmpty());
  // Being expanded is not enough: the folder must also have been scrolled to where at least part
  // of its row is visible.
  EXPECT_TRUE(next.Tree().viewport()->rect().intersects(next.Tree().visualItemRect(archive)));
  // Opening Archive also opened Products; had the dialog recorded its own expansions, the value
  // could now be Products.
  EXPECT_EQ(remembered.Now(), "Archive");
}

TEST(SelectPageDialogTest, EnlargedBy100By50TheTreeGrowsAndTheButtonsAndGripFollowTheCorner) {
  const RememberedFolder nothing{QString()};
  OpenDialog open(u"");
  const QSize opening = open.dialog.size();
  // The opening size is given in dialog units, 300 by 254, and converted by the dialog itself, so
  // the test does not depend on a fixed pixel size.
  EXPECT_EQ(opening, QSize(open.dialog.Units().ToPixelsX(300), open.dialog.Units().ToPixelsY(254)));
  const QRect tree = open.Tree().geometry();
  const QRect ok = open.Ok().geometry();
  const QRect cancel = open.dialog.GetDlgItem(IDCANCEL)->geometry();
  open.dialog.resize(opening + QSize(100, 50));
  // adjusted moves only the right and bottom edges, so the tree grows in place; translated below
  // moves the buttons without changing their size.
  EXPECT_EQ(open.Tree().geometry(), tree.adjusted(0, 0, 100, 50));
  EXPECT_EQ(open.Ok().geometry(), ok.translated(100, 50));
  EXPECT_EQ(open.dialog.GetDlgItem(IDCANCEL)->geometry(), cancel.translated(100, 50));
  // QRect counts its last pixel as inside, so a dialog 100 wider than at opening ends at width +
  // 99, and likewise at height + 49.
  EXPECT_EQ(open.dialog.SizeGrip()->geometry().bottomRight(), QPoint(opening.width() + 99, opening.height() + 49));
  EXPECT_EQ(open.dialog.minimumSize(), opening);
}

TEST(SelectPageDialogTest, WithoutASiteStructureOnlyWebSiteShowsAndOkDoesNothing) {
  const RememberedFolder nothing{QString()};
  // Built directly, because OpenDialog always assigns the fixture site and this test needs the
  // dialog without one.
  CSelectPageDlg dialog(CTreeIconSizing::kFixed);
  dialog.m_strPageName = u"Home";
  dialog.show();
  ASSERT_EQ(dialog.Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.Tree()->topLevelItem(0)->childCount(), 0);
  QTest::mouseClick(dialog.GetDlgItem(IDOK), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
}
