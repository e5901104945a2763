/*
 * Drives the General page through its own widgets in a real property sheet: buttons are clicked
 * and the tree is then compared as a line of text such as Menu(A(A1 A2) B C). ShownPage fills the
 * page's fields before showing it and answers the item dialog itself, so no test waits for a user.
 * Edits live in the tree until OK writes them to the page's fields, which is why tests of stored
 * values press OK first. Copy and paste go through the system clipboard, which all pages share, so
 * one page's copy affects another's Paste button.
 */
#include "framework/ui/CPropertiesDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "extension/HelpFile.h"
#include "framework/MenuClipboardPayload.h"
#include "framework/ui/CAddChildItemDlg.h"
#include "framework/ui/CMenuTreeCtrl.h"
#include "framework/ui/CPropertySheet.h"
#include "framework/ui/rules/GeneralPageTemplate.h"
#include "platform/CClipboard.h"
#include "tests/support/MenuItemOf.h"
#include "tests/support/MenuTreeOutline.h"
#include "tests/support/RecordedHelp.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/widgets/NamedIcons.h"
#include "tests/widgets/RecordedMessageBoxes.h"
#include "tests/widgets/ScopedScreenDpi.h"
#include "tests/widgets/UnnamedControls.h"

namespace {

// A clipboard that cannot be reached, as when another program holds it.
class CUnavailableClipboard : public CClipboard {
 public:
  // Each answer is the one for failure: no format on offer, no data taken, none returned. The page
  // thus meets the failure on copying and has nothing to enable Paste for.
  bool IsFormatAvailable(std::u16string_view) override { return false; }
  bool SetData(std::u16string_view, std::span<const std::uint8_t>) override { return false; }
  std::optional<std::vector<std::uint8_t>> GetData(std::u16string_view) override { return std::nullopt; }
};

// The General page of one plug-in in a sheet of its own, shown as the host shows it.
class ShownPage {
 public:
  // The flag chooses the page as well as the caption: with an icon source it is Orbalis's, without
  // one Varneth's. The source knows Font Awesome but lists no icon names for it.
  explicit ShownPage(bool orbalis, const CMenuItemArray& menu = {}, const CString& libraryFolder = {},
                     const CString& iconFont = u"Font Awesome")
      : page_(orbalis ? std::make_unique<CPropertiesDlg>(NamedIcons(u"Font Awesome", {}))
                      : std::make_unique<CPropertiesDlg>()),
        sheet_(orbalis ? CString(u"Orbalis") : CString(u"Varneth")) {
    // The fields are filled before the page is added and shown, so that the tree and the font list
    // start from them.
    page_->m_MenuItems = menu;
    page_->m_strFontLibraryFolder = libraryFolder;
    page_->m_strIconFont = iconFont;
    // Replaces the modal dialog, so Press returns once the answer is given. The lambda keeps this,
    // so the object has to stay where it was built.
    page_->SetItemDialogRunner([this](CAddChildItemDlg& dialog) { return AnswerItemDialog(dialog); });
    sheet_.AddPage(page_.get());
    sheet_.show();
  }

  CPropertiesDlg& Page() { return *page_; }
  CMenuTreeCtrl& Tree() { return *page_->Tree(); }
  // A plus marks an expanded node with children, if asked for: in Menu+(A(A1 A2) B) the root is
  // open and A is collapsed.
  std::string Outline(bool expansion = false) { return MenuTreeOutline(Tree().Access(), expansion); }
  // The root is no item of the menu, so it is found by its own label. An item that was itself
  // called Menu could not be reached this way.
  QTreeWidgetItem* Node(const std::string& label) {
    return label == "Menu" ? Tree().RootNode() : FindMenuNode(Tree().Access(), label);
  }
  void Select(const std::string& label) { Tree().setCurrentItem(Node(label)); }
  QPushButton& Button(int id) { return *page_->GetDlgItemAs<QPushButton>(id); }
  void Press(int id) { QTest::mouseClick(&Button(id), Qt::LeftButton); }
  QComboBox& IconFonts() { return *page_->GetDlgItemAs<QComboBox>(IDC_ICON_FONT); }
  void PressOk() { QTest::mouseClick(sheet_.OkButton(), Qt::LeftButton); }
  CPropertySheet& Sheet() { return sheet_; }

  // What the item dialog is answered with: its fields are changed by edit, then it ends.
  std::function<void(CAddChildItemDlg&)> edit;
  // Applies to all later dialogs until it is changed. The edit runs before the answer even for
  // IDCANCEL, so a cancelled dialog may well have changed fields that must then be dropped.
  int answer = IDOK;
  int dialogsRun = 0;

 private:
  int AnswerItemDialog(CAddChildItemDlg& dialog) {
    ++dialogsRun;
    if (edit) edit(dialog);
    return answer;
  }

  // Declared before the sheet and so destroyed after it: the sheet was handed a plain pointer to
  // this page.
  std::unique_ptr<CPropertiesDlg> page_;
  CPropertySheet sheet_;
};

// Menu(A(A1 A2) B C).
CMenuItemArray SmallMenu() {
  return {MenuItemOf(u"A", {MenuItemOf(u"A1"), MenuItemOf(u"A2")}), MenuItemOf(u"B"), MenuItemOf(u"C")};
}

}  // namespace

TEST(PropertiesDlgTest, AnEmptyMenuShowsOnlyMenuAndTheFirstAddIsItem1AtTheTopLevel) {
  ShownPage shown(false);
  EXPECT_EQ(shown.Outline(), "Menu");
  EXPECT_TRUE(shown.Tree().RootNode()->isExpanded());
  CString offered;
  // Runs inside the click on Add, so offered is filled by the time Press returns. It sets a URL
  // but leaves the text, which shows that the suggested text is used as it is.
  shown.edit = [&](CAddChildItemDlg& dialog) {
    offered = dialog.m_strText;
    EXPECT_EQ(dialog.m_bAddMode, 1);
    dialog.m_strURL = u"./index.html";
  };
  shown.Press(IDC_ADD_ITEM);
  EXPECT_EQ(offered, u"Item1");
  EXPECT_EQ(shown.Outline(), "Menu(Item1)");
  const CMenuItem& added = shown.Tree().Access().Item(shown.Node("Item1"));
  // The copy of the text has to follow the text, both for a new item and for an edited one.
  EXPECT_EQ(added.m_strTextCopy, u"Item1");
  EXPECT_EQ(added.m_strURL, u"./index.html");
}

TEST(PropertiesDlgTest, AddOffersTheNextFreeItemTextAndAppendsUnderTheSelectionWhichStays) {
  // Item1 is at the top level and item2 one level down in lower case, yet the suggestion is Item3:
  // the search takes in the whole tree and ignores case.
  ShownPage shown(true, {MenuItemOf(u"Item1"), MenuItemOf(u"X", {MenuItemOf(u"item2")})});
  // Collapsed first, so that the plus after X in the outline shows that adding a child opened it.
  shown.Node("X")->setExpanded(false);
  shown.Select("X");
  CString offered;
  shown.edit = [&](CAddChildItemDlg& dialog) { offered = dialog.m_strText; };
  shown.Press(IDC_ADD_ITEM);
  EXPECT_EQ(offered, u"Item3");
  EXPECT_EQ(shown.Outline(true), "Menu+(Item1 X+(item2 Item3))");
  EXPECT_EQ(shown.Tree().currentItem(), shown.Node("X"));

  // Cancel adds nothing.
  shown.answer = IDCANCEL;
  // The edit still runs here, but the answer is now IDCANCEL.
  shown.Press(IDC_ADD_ITEM);
  EXPECT_EQ(shown.Outline(), "Menu(Item1 X(item2 Item3))");
}

TEST(PropertiesDlgTest, EditByButtonOrDoubleClickChangesTheNodesTextsButNeverTheRoot) {
  CMenuItem b = MenuItemOf(u"B");
  b.m_strURL = u"http://example.com";
  b.m_strTarget = u"_blank";
  b.m_strIcon = u"home";
  ShownPage shown(false, {MenuItemOf(u"A"), b});
  shown.edit = [](CAddChildItemDlg& dialog) {
    // Mode 0 is editing, against 1 for adding. The dialog has to arrive with all four texts of the
    // item; only two are changed, so the URL checked below shows that the others are kept.
    EXPECT_EQ(dialog.m_bAddMode, 0);
    EXPECT_EQ(dialog.m_strText, u"B");
    EXPECT_EQ(dialog.m_strURL, u"http://example.com");
    EXPECT_EQ(dialog.m_strTarget, u"_blank");
    EXPECT_EQ(dialog.m_strIcon, u"home");
    dialog.m_strText = u"Blog";
    dialog.m_strIcon = u"book";
  };
  shown.Select("B");
  shown.Press(IDC_EDIT_ITEM);
  EXPECT_EQ(shown.Outline(), "Menu(A Blog)");
  const CMenuItem& edited = shown.Tree().Access().Item(shown.Node("Blog"));
  EXPECT_EQ(edited.m_strTextCopy, u"Blog");
  EXPECT_EQ(edited.m_strIcon, u"book");
  EXPECT_EQ(edited.m_strURL, u"http://example.com");

  shown.edit = [](CAddChildItemDlg& dialog) { dialog.m_strText = u"Alpha"; };
  QWidget* viewport = shown.Tree().viewport();
  const QPoint onA = shown.Tree().visualItemRect(shown.Node("A")).center();
  // Gives the double click a plain click first, as a real mouse does, which also moves the
  // selection from Blog to A.
  QTest::mouseClick(viewport, Qt::LeftButton, {}, onA);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, onA);
  EXPECT_EQ(shown.Outline(), "Menu(Alpha Blog)");

  // Edit and Delete stay enabled on the root, so the presses do reach the page. The unchanged
  // count shows that no dialog came up, and the outline that Delete did nothing either.
  const int before = shown.dialogsRun;
  shown.Select("Menu");
  shown.Press(IDC_EDIT_ITEM);
  shown.Press(IDC_DELETE_ITEM);
  // Both calls are made because the current item and the selection are separate in Qt, and this
  // case needs neither to be set.
  shown.Tree().setCurrentItem(nullptr);
  shown.Tree().clearSelection();
  shown.Press(IDC_EDIT_ITEM);
  EXPECT_EQ(shown.dialogsRun, before) << "no dialog for the root or without a selection";
  EXPECT_EQ(shown.Outline(), "Menu(Alpha Blog)");
}

TEST(PropertiesDlgTest, DeleteRemovesTheSelectedItemWithItsSubtree) {
  ShownPage shown(false, SmallMenu());
  shown.Select("A");
  shown.Press(IDC_DELETE_ITEM);
  EXPECT_EQ(shown.Outline(), "Menu(B C)");
}

// The tree chooses the next selection itself while the deleted node goes; the buttons are
// those of the node it chose, once the node has gone.
TEST(PropertiesDlgTest, AfterADeleteTheMoveButtonsAreThoseOfTheNodeTheTreeSelects) {
  struct Case {
    CMenuItemArray menu;
    std::string deleted;
    std::string selectedAfter;
    std::string outlineAfter;
    // Up and down need a sibling on that side, promote a parent other than the root, and demote a
    // sibling before the node to go under. A2 left alone under A can thus only be promoted, while
    // B left behind A can move up or be demoted.
    bool moveUp, moveDown, promote, demote;
  };
  const Case cases[] = {
      // The first of two children: the other, now alone, cannot move up, down or in.
      {SmallMenu(), "A1", "A2", "Menu(A(A2) B C)", false, false, true, false},
      // The first top-level item (Home of a new menu): the next one is first now.
      {SmallMenu(), "A", "B", "Menu(B C)", false, true, false, false},
      // The last one: the one before it is last now.
      {SmallMenu(), "C", "B", "Menu(A(A1 A2) B)", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    ShownPage shown(false, c.menu);
    shown.Select(c.deleted);
    shown.Press(IDC_DELETE_ITEM);
    // Stops the test if the tree is not as expected, since the button states would then say
    // nothing; the next ASSERT keeps front() from being called on an empty list.
    ASSERT_EQ(shown.Outline(), c.outlineAfter);
    ASSERT_EQ(shown.Tree().selectedItems().size(), 1);
    EXPECT_EQ(shown.Tree().selectedItems().front(), shown.Node(c.selectedAfter));
    EXPECT_EQ(shown.Button(IDC_MOVE_UP).isEnabled(), c.moveUp);
    EXPECT_EQ(shown.Button(IDC_MOVE_DOWN).isEnabled(), c.moveDown);
    EXPECT_EQ(shown.Button(IDC_PROMOTE).isEnabled(), c.promote);
    EXPECT_EQ(shown.Button(IDC_DEMOTE).isEnabled(), c.demote);
  }
}

TEST(PropertiesDlgTest, TheMoveButtonsMoveTheSelectionAndFollowIt) {
  ShownPage shown(false, SmallMenu());
  shown.Select("B");
  EXPECT_TRUE(shown.Button(IDC_MOVE_UP).isEnabled());
  EXPECT_TRUE(shown.Button(IDC_DEMOTE).isEnabled());
  EXPECT_FALSE(shown.Button(IDC_PROMOTE).isEnabled());
  shown.Press(IDC_MOVE_UP);
  EXPECT_EQ(shown.Outline(), "Menu(B A(A1 A2) C)");
  EXPECT_EQ(shown.Tree().currentItem(), shown.Node("B"));
  EXPECT_FALSE(shown.Button(IDC_MOVE_UP).isEnabled()) << "B is the first child now";

  shown.Select("A");
  // Takes A back above B, which restores the first order. A was open before its moves and has no
  // plus now.
  shown.Press(IDC_MOVE_UP);
  EXPECT_EQ(shown.Outline(true), "Menu+(A(A1 A2) B C)") << "a moved item comes back collapsed";

  shown.Select("A2");
  EXPECT_FALSE(shown.Button(IDC_MOVE_DOWN).isEnabled());
  // A promoted node lands directly after its former parent. Demote is the reverse here: A2 goes
  // under the sibling before it, A, as the last child, and the starting menu is back.
  shown.Press(IDC_PROMOTE);
  EXPECT_EQ(shown.Outline(), "Menu(A(A1) A2 B C)");
  shown.Press(IDC_DEMOTE);
  EXPECT_EQ(shown.Outline(), "Menu(A(A1 A2) B C)");

  shown.Select("Menu");
  for (const int id : {IDC_MOVE_UP, IDC_MOVE_DOWN, IDC_PROMOTE, IDC_DEMOTE}) EXPECT_FALSE(shown.Button(id).isEnabled());
  // These four do not depend on where the selection is, so they stay enabled even for the root.
  for (const int id : {IDC_ADD_ITEM, IDC_EDIT_ITEM, IDC_DELETE_ITEM, IDC_COPY_MENU})
    EXPECT_TRUE(shown.Button(id).isEnabled());
}

TEST(PropertiesDlgTest, ADragOnThePageMovesTheItemAndUpdatesTheButtons) {
  ShownPage shown(false, SmallMenu());
  QWidget* viewport = shown.Tree().viewport();
  const QPoint from = shown.Tree().visualItemRect(shown.Node("C")).center();
  const QPoint to = shown.Tree().visualItemRect(shown.Node("Menu")).center();
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  // The pointer moves in quarters of the way, since Qt starts a drag only after some distance with
  // the button held. Over 80 pixels the stops are 20, 40, 60 and 80, the last exactly on the
  // target.
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(viewport, from + (to - from) * step / 4);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  EXPECT_EQ(shown.Outline(), "Menu(C A(A1 A2) B)") << "C was a top-level item: it goes first";
  EXPECT_EQ(shown.Tree().currentItem(), shown.Node("C"));
  EXPECT_FALSE(shown.Button(IDC_MOVE_UP).isEnabled());
}

TEST(PropertiesDlgTest, OkStoresTheTreeWithEachNodesExpansion) {
  ShownPage shown(false, SmallMenu());
  // Closed by hand, so that the stored 0 cannot come from a default: SmallMenu's A is shown open
  // at first.
  shown.Node("A")->setExpanded(false);
  shown.PressOk();
  const CMenuItemArray& stored = shown.Page().m_MenuItems;
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].m_bExpanded, 0);
  ASSERT_EQ(stored[0].m_Items.size(), 2u);

  // The second half of the round trip: a new page built from the stored array has to show A
  // closed. The root has no entry in the array and opens expanded.
  ShownPage reopened(false, stored);
  EXPECT_FALSE(reopened.Node("A")->isExpanded());
  EXPECT_TRUE(reopened.Tree().RootNode()->isExpanded());
}

TEST(PropertiesDlgTest, AMenuCopiedInOrbalisPastesIntoVarnethWithEveryText) {
  CMenuItem docs = MenuItemOf(u"Docs", {MenuItemOf(u"Guide", {MenuItemOf(u"Install")})});
  docs.m_strIcon = u"book";
  docs.m_strTarget = u"_blank";
  docs.m_strURL = u"./docs.html#top";
  docs.m_Items[0].m_strIcon = u"file-text";
  const CMenuItemArray menu{docs, MenuItemOf(u"Home")};

  ShownPage orbalis(true, menu);
  // Closing one node makes the tree differ from the menu in expansion only. The bytes still match
  // the plain menu, and after pasting Guide is open again.
  orbalis.Node("Guide")->setExpanded(false);
  orbalis.Press(IDC_COPY_MENU);
  EXPECT_TRUE(orbalis.Button(IDC_PASTE_MENU).isEnabled());
  const std::optional<std::vector<std::uint8_t>> bytes = CClipboard::System().GetData(kMenuClipboardFormat);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, EncodeMenuClipboardPayload({menu.begin(), menu.end()}))
      << "the archive of the menu, without expansion flags";

  ShownPage varneth(false, {MenuItemOf(u"Old")});
  EXPECT_TRUE(varneth.Button(IDC_PASTE_MENU).isEnabled());
  // With an item selected, a paste that inserted under the selection would leave Old in the
  // outline. It is gone, so the whole menu is replaced.
  varneth.Select("Old");
  varneth.Press(IDC_PASTE_MENU);
  EXPECT_EQ(varneth.Outline(true), "Menu+(Docs+(Guide+(Install)) Home)") << "every node with children expanded";
  EXPECT_TRUE(varneth.Tree().selectedItems().isEmpty());
  // The pasted texts are in the tree only; OK brings them into m_MenuItems, where the checks read
  // them.
  varneth.PressOk();
  const CMenuItem& pasted = varneth.Page().m_MenuItems[0];
  EXPECT_EQ(pasted.m_strIcon, u"book");
  EXPECT_EQ(pasted.m_strTarget, u"_blank");
  EXPECT_EQ(pasted.m_strURL, u"./docs.html#top");
  EXPECT_EQ(pasted.m_Items[0].m_strIcon, u"file-text");
  EXPECT_EQ(pasted.m_Items[0].m_Items[0].m_strText, u"Install");
}

TEST(PropertiesDlgTest, CopyTakesTheTreeAsItIsNowWithUnsavedEdits) {
  ShownPage shown(false, SmallMenu());
  // Two edits without OK: C moves above B, and A1b is added under A1. The expected payload holds
  // both, so Copy reads the tree and not the page's fields.
  shown.Select("C");
  shown.Press(IDC_MOVE_UP);
  shown.Select("A1");
  shown.edit = [](CAddChildItemDlg& dialog) { dialog.m_strText = u"A1b"; };
  shown.Press(IDC_ADD_ITEM);
  shown.Press(IDC_COPY_MENU);
  const CMenuItemArray now{MenuItemOf(u"A", {MenuItemOf(u"A1", {MenuItemOf(u"A1b")}), MenuItemOf(u"A2")}),
                           MenuItemOf(u"C"), MenuItemOf(u"B")};
  EXPECT_EQ(CClipboard::System().GetData(kMenuClipboardFormat), EncodeMenuClipboardPayload({now.begin(), now.end()}));
}

TEST(PropertiesDlgTest, PasteIsEnabledOnlyWhileTheClipboardOffersAMenu) {
  // The clipboard outlives a single test, so a menu left there by an earlier one has to be
  // replaced before the page looks at it.
  QGuiApplication::clipboard()->setText(QStringLiteral("other data"));
  ShownPage shown(false, SmallMenu());
  EXPECT_FALSE(shown.Button(IDC_PASTE_MENU).isEnabled());

  // An empty menu copies as two zero bytes; pasting it changes nothing.
  ShownPage empty(false);
  // Copying in one page also serves the other, whose Paste button was disabled a moment ago; both
  // look at the system clipboard.
  empty.Press(IDC_COPY_MENU);
  EXPECT_EQ(CClipboard::System().GetData(kMenuClipboardFormat), (std::vector<std::uint8_t>{0x00, 0x00}));
  shown.Press(IDC_PASTE_MENU);
  EXPECT_EQ(shown.Outline(), "Menu(A(A1 A2) B C)");
}

TEST(PropertiesDlgTest, AnUnreadablePayloadChangesNothingAndSaysSo) {
  for (const std::vector<std::uint8_t>& payload : {std::vector<std::uint8_t>{0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 0x41},
                                                   std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}) {
    // Put there under the menu's format before the page exists, so Paste is enabled and the
    // payload is refused only when it is read.
    ASSERT_TRUE(CClipboard::System().SetData(kMenuClipboardFormat, payload));
    ShownPage shown(false, SmallMenu());
    shown.Select("B");
    const RecordedMessageBoxes messages;
    shown.Press(IDC_PASTE_MENU);
    EXPECT_EQ(messages.Texts(), QStringList{"The clipboard holds no menu that can be read."});
    EXPECT_EQ(shown.Outline(), "Menu(A(A1 A2) B C)");
    // A paste that succeeds clears the selection; a refused one has to leave it on B.
    EXPECT_EQ(shown.Tree().currentItem(), shown.Node("B"));
  }
}

TEST(PropertiesDlgTest, CopyWithTheClipboardUnavailableTellsTheUserAndChangesNothing) {
  ShownPage shown(false, SmallMenu());
  CUnavailableClipboard unavailable;
  shown.Page().SetClipboard(unavailable);
  const RecordedMessageBoxes messages;
  shown.Press(IDC_COPY_MENU);
  EXPECT_EQ(messages.Texts(), QStringList{"The menu could not be copied: the clipboard is not available."});
  EXPECT_EQ(shown.Outline(), "Menu(A(A1 A2) B C)");
  // The page now asks the clipboard it was given, so a menu that is still on the system clipboard
  // does not enable Paste.
  EXPECT_FALSE(shown.Button(IDC_PASTE_MENU).isEnabled());
}

TEST(PropertiesDlgTest, OrbalisOffersTheLibrarysIconFontsAndTheNextAddUsesTheChoice) {
  const TemporaryFolder library("general-page-fonts");
  library.AddFolder("_hidden");
  library.AddFolder("Icons");
  // Asks for icons while the folder is called Icons: the match ignores case and the list shows the
  // folder's spelling. With Font Awesome first and the underscored folder left out, there are two
  // entries.
  ShownPage shown(true, {}, library.Folder(), u"icons");
  QComboBox& fonts = shown.IconFonts();
  ASSERT_EQ(fonts.count(), 2);
  EXPECT_EQ(fonts.itemText(0), "Font Awesome");
  EXPECT_EQ(fonts.itemText(1), "Icons");
  EXPECT_EQ(fonts.currentText(), "Icons");
  EXPECT_TRUE(fonts.isEnabled());

  // The new choice is not confirmed by OK, yet the next dialog has to be given it together with
  // the library folder.
  fonts.setCurrentIndex(0);
  CString offeredFont;
  CString offeredFolder;
  shown.edit = [&](CAddChildItemDlg& dialog) {
    offeredFont = dialog.m_strIconFont;
    offeredFolder = dialog.m_strFontLibraryFolder;
  };
  shown.answer = IDCANCEL;
  shown.Press(IDC_ADD_ITEM);
  EXPECT_EQ(offeredFont, u"Font Awesome");
  EXPECT_EQ(offeredFolder, library.Folder());

  shown.Page().GetDlgItemAs<QCheckBox>(IDC_INLINE_SVG)->setChecked(true);
  shown.PressOk();
  EXPECT_EQ(shown.Page().m_strIconFont, u"Font Awesome");
  EXPECT_EQ(shown.Page().m_bInlineSVG, TRUE);
}

TEST(PropertiesDlgTest, OrbalisWithoutALibraryFolderDisablesTheFontListAndKeepsTheFont) {
  ShownPage shown(true, {}, u"", u"Material Icons");
  EXPECT_FALSE(shown.IconFonts().isEnabled());
  EXPECT_EQ(shown.IconFonts().currentText(), "Material Icons");
  // A disabled list must still hand back its font, or opening and confirming the page would lose
  // it.
  shown.PressOk();
  EXPECT_EQ(shown.Page().m_strIconFont, u"Material Icons");
  // Varneth's page has no icon font group at all.
  ShownPage varneth(false);
  EXPECT_EQ(varneth.Page().GetDlgItem(IDC_ICON_FONT), nullptr);
}

TEST(PropertiesDlgTest, SizesTheTreeIconsByDensityInOrbalisOnly) {
  struct Case {
    int dpi;
    bool orbalis;
    int size;
  };
  for (const Case& c :
       {Case{96, true, 16}, Case{120, true, 24}, Case{72, true, 24}, Case{192, true, 32}, Case{120, false, 16}}) {
    // Set before the page is built, as the icon size depends on the density found then, and undone
    // at the end of each pass after the page has gone.
    const ScopedScreenDpi dpi(c.dpi);
    ShownPage shown(c.orbalis);
    // Orbalis gets 16 at 96 dpi, 24 at both 120 and 72, and 32 at 192. Varneth stays at 16 even at
    // 120.
    EXPECT_EQ(shown.Tree().iconSize(), QSize(c.size, c.size)) << c.dpi << (c.orbalis ? " Orbalis" : " Varneth");
  }
}

TEST(PropertiesDlgTest, HelpOpensThePluginsManual) {
  RecordedHelp help;
  ShownPage shown(false);
  QTest::mouseClick(shown.Sheet().HelpButton(), Qt::LeftButton);
  ASSERT_EQ(help.paths.size(), 1u);
  EXPECT_EQ(help.paths[0], HelpFilePathOf(GetModuleFilePath()).ToUtf8());
}

TEST(PropertiesDlgTest, EveryControlIsNamedForScreenReaders) {
  // Uses Orbalis's page because it also has the icon font controls, which Varneth's lacks. An
  // unnamed control would be listed by its id.
  ShownPage shown(true, SmallMenu(), u"/fonts/");
  EXPECT_EQ(UnnamedControls(shown.Page()), std::vector<int>{});
  EXPECT_EQ(shown.Tree().accessibleName(), "Menu Items");
  EXPECT_EQ(shown.IconFonts().accessibleName(), "Icon Font:");
}
