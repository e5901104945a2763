// Properties of both plug-ins as the host calls it: the sheet over a copy of the object's
// settings, modal to the host's window; only OK copies back, and then all at once.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <vector>

#include "framework/ui/CColorPicker.h"
#include "framework/ui/CMenuTreeCtrl.h"
#include "framework/ui/CPropertiesDlg.h"
#include "framework/ui/rules/ColorPopupTable.h"
#include "framework/ui/rules/GeneralPageTemplate.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/ui/CStylePage.h"
#include "orbalis/ui/PropertySheet.h"
#include "orbalis/ui/StylePageTemplate.h"
#include "tests/support/RecordArchive.h"
#include "tests/support/RecordedHelp.h"
#include "tests/widgets/RecordedMessageBoxes.h"
#include "tests/widgets/ShownStylePage.h"
#include "tests/widgets/WhileSheetOpen.h"
#include "varneth/CZelvoraExtension.h"
#include "varneth/ui/CStylePage.h"
#include "varneth/ui/PropertySheet.h"
#include "varneth/ui/StylePageTemplate.h"

namespace {

// Dark Orchid, a colour of the palette that no default uses.
constexpr int kDarkOrchidCell = 59;

// The cast is unchecked, so page 0 has to be the General page. The test of the tabs below pins
// that order; with another page first, the callers would use the wrong type instead of failing
// cleanly.
CPropertiesDlg& GeneralPage(CPropertySheet& sheet) { return *static_cast<CPropertiesDlg*>(sheet.GetPage(0)); }

// Page has to be the style page class of the plug-in whose sheet is open, since nothing checks the
// cast: orbalis and varneth each have their own CStylePage.
template <typename Page>
Page& StylePage(CPropertySheet& sheet) {
  // Makes the page the active one before a test types or clicks in it. The result is dropped; a
  // page change can be refused, but only by the page being left, and the callers come from a
  // General page in order.
  sheet.SetActivePage(1);
  return *static_cast<Page*>(sheet.GetPage(1));
}

// Empties the menu through the Delete button, as a user would, so the edit sits in the sheet's
// working copy. Deleting a top-level node takes its children along, so a new object's menu needs
// five passes. The loop ends only because each click removes a node.
void DeleteEveryItem(CPropertySheet& sheet) {
  CPropertiesDlg& general = GeneralPage(sheet);
  CMenuTreeCtrl& tree = *general.Tree();
  while (tree.RootNode()->childCount() > 0) {
    // Selected afresh on each pass: after a delete the tree picks the next selection itself, and
    // the button acts on whatever is selected.
    tree.setCurrentItem(tree.RootNode()->child(0));
    QTest::mouseClick(general.GetDlgItemAs<QPushButton>(IDC_DELETE_ITEM), Qt::LeftButton);
  }
}

// Runs the call, with act on its sheet once it is open.
void RunSheet(const std::function<void()>& call, const std::function<void(CPropertySheet&)>& act) {
  // Without this check a sheet that never opened would let a test pass, as the expectations inside
  // act would simply not run. It is an EXPECT, so the caller still goes on to its checks of the
  // object.
  EXPECT_TRUE(WhileSheetOpen(call, act)) << "no property sheet opened";
}

// A click, not a call that closes the sheet, so the pages can still refuse. The sheet may
// therefore be open afterwards, and tests that rely on its closing check isVisible().
void PressOk(CPropertySheet& sheet) { QTest::mouseClick(sheet.OkButton(), Qt::LeftButton); }

// Reads lists and edit fields alike, so one table of ids and texts can cover a whole page.
// GetDlgItemAs gives null for a control of another type, which leads on to the edit field; the id
// must name one of the two.
QString TextOf(CPropertyPage& page, int id) {
  if (auto* list = page.GetDlgItemAs<QComboBox>(id)) return list->currentText();
  return page.GetDlgItemAs<QLineEdit>(id)->text();
}

COLORREF ColorOf(CPropertyPage& page, int id) { return page.GetDlgItemAs<CColorPicker>(id)->GetColor(); }

// The ways a user leaves a sheet without confirming it.
const std::vector<std::pair<const char*, std::function<void(CPropertySheet&)>>> kWaysToCancel = {
    {"Cancel", [](CPropertySheet& sheet) { QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton); }},
    {"Escape", [](CPropertySheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); }},
    {"closing the window", [](CPropertySheet& sheet) { sheet.close(); }},
};

}  // namespace

TEST(PluginPropertiesTest, TheSheetIsCaptionedWithThePluginAndHoldsGeneralThenStyleModalToTheHostsWindow) {
  orbalis::CZelvoraExtension orbalisObject(orbalis::ShowPropertySheet);
  varneth::CZelvoraExtension varnethObject(varneth::ShowPropertySheet);
  // Pairs each object with its caption through the common interface, so one loop body checks both
  // plug-ins by the same call the host makes.
  struct Plugin {
    CExtensionInterface* object;
    const char* caption;
  };
  for (const Plugin& plugin : {Plugin{&orbalisObject, "Orbalis"}, Plugin{&varnethObject, "Varneth"}}) {
    const char* caption = plugin.caption;
    // A new parent for each pass. It is declared before the call and so outlives the sheet that is
    // modal to it.
    QWidget host;
    // Calls WhileSheetOpen directly instead of RunSheet, so that a sheet that does not open is
    // reported with the plug-in's caption.
    const bool opened = WhileSheetOpen([&] { plugin.object->Properties(&host); },
                                       [&](CPropertySheet& sheet) {
                                         EXPECT_EQ(sheet.windowTitle(), caption);
                                         EXPECT_EQ(sheet.parentWidget(), &host);
                                         EXPECT_TRUE(sheet.isModal());
                                         auto* tabs = sheet.findChild<QTabWidget*>();
                                         // An ASSERT in a lambda leaves only the lambda: with a
                                         // wrong number of tabs the checks of the tab texts are
                                         // skipped, and the test goes on with the next plug-in.
                                         ASSERT_EQ(tabs->count(), 2);
                                         EXPECT_EQ(tabs->tabText(0), "General");
                                         EXPECT_EQ(tabs->tabText(1), "Style");
                                         EXPECT_EQ(sheet.GetActiveIndex(), 0);
                                       });
    EXPECT_TRUE(opened) << caption;
  }
}

TEST(PluginPropertiesTest, ANewOrbalisObjectShowsItsDefaults) {
  orbalis::CZelvoraExtension object(orbalis::ShowPropertySheet);
  // The Arial entry is expected only where Liberation Sans, the metric-compatible substitute for
  // it, is installed. On other machines the font is not checked, while the rest of the defaults
  // still are.
  const bool arialOffered = QFontDatabase::families().contains("Liberation Sans");
  RunSheet(
      [&] { object.Properties(nullptr); },
      [&](CPropertySheet& sheet) {
        // Counts the direct children of the root only, that is the top-level items; items nested
        // deeper do not add to the five.
        EXPECT_EQ(GeneralPage(sheet).Tree()->RootNode()->childCount(), 5);
        auto& page = StylePage<orbalis::CStylePage>(sheet);
        if (arialOffered) {
          EXPECT_EQ(TextOf(page, orbalis::IDC_FONT), "Arial");
        }
        // Numbers are compared as the text on screen, so lists and edit fields go through the same
        // loop. On a mismatch the control's id is printed, as the row alone would not tell which
        // field it was.
        const std::pair<int, const char*> texts[] = {
            {orbalis::IDC_FONT_SIZE, "10"},   {orbalis::IDC_FONT_STYLE, "Normal"}, {orbalis::IDC_ALIGNMENT, "right"},
            {orbalis::IDC_EASING, "linear"},  {orbalis::IDC_DURATION, "200"},      {orbalis::IDC_ICON_SIZE, "24"},
            {orbalis::IDC_PADDING, "10"},     {orbalis::IDC_SHADOW_OFFSET_X, "0"}, {orbalis::IDC_SHADOW_OFFSET_Y, "6"},
            {orbalis::IDC_SHADOW_BLUR, "30"}, {orbalis::IDC_SHADOW_ALPHA, "51"},
        };
        for (const auto& [id, text] : texts) EXPECT_EQ(TextOf(page, id), text) << id;
        const std::pair<int, COLORREF> colors[] = {
            {orbalis::IDC_TEXT_COLOR, 0x424242},       {orbalis::IDC_TEXT_HOVER_COLOR, 0x000000},
            {orbalis::IDC_BACKGROUND_COLOR, 0x424242}, {orbalis::IDC_ICON_COLOR, 0xFFFFFF},
            {orbalis::IDC_ICON_HOVER_COLOR, 0xDEDEDE}, {orbalis::IDC_SHADOW_COLOR, 0x000000},
        };
        for (const auto& [id, color] : colors) EXPECT_EQ(ColorOf(page, id), color) << id;
      });
}

// The font list is left out of the table, so this test gives the same result whatever fonts the
// machine has.
TEST(PluginPropertiesTest, ANewVarnethObjectShowsItsDefaults) {
  varneth::CZelvoraExtension object(varneth::ShowPropertySheet);
  RunSheet([&] { object.Properties(nullptr); },
           [&](CPropertySheet& sheet) {
             EXPECT_EQ(GeneralPage(sheet).Tree()->RootNode()->childCount(), 5);
             auto& page = StylePage<varneth::CStylePage>(sheet);
             const std::pair<int, const char*> texts[] = {
                 {varneth::IDC_FONT_SIZE, "10"},    {varneth::IDC_FONT_STYLE, "Normal"},
                 {varneth::IDC_ANIMATION, "slide"}, {varneth::IDC_EASING, "linear"},
                 {varneth::IDC_DURATION, "200"},    {varneth::IDC_BUTTON_ICON_SIZE, "24"},
                 {varneth::IDC_PADDING_LEFT, "10"}, {varneth::IDC_PADDING_RIGHT, "10"},
                 {varneth::IDC_ITEM_WIDTH, "100"},
             };
             for (const auto& [id, text] : texts) EXPECT_EQ(TextOf(page, id), text) << id;
             // A check box has no value text for TextOf to read, so both are asked for their
             // state. OkCopiesBackEveryVarnethSettingTheSheetEdited builds on them starting
             // unchecked.
             EXPECT_FALSE(page.GetDlgItemAs<QCheckBox>(varneth::IDC_CLOSE_ON_LINK_CLICK)->isChecked());
             EXPECT_FALSE(page.GetDlgItemAs<QCheckBox>(varneth::IDC_FIXED_POSITION)->isChecked());
             const std::pair<int, COLORREF> colors[] = {
                 {varneth::IDC_TEXT_COLOR, 0xFFFFFF},       {varneth::IDC_ITEM_BACK_COLOR, 0x424242},
                 {varneth::IDC_ICON_COLOR, 0xFFFFFF},       {varneth::IDC_BUTTON_BACK_COLOR, 0x424242},
                 {varneth::IDC_ICON_HOVER_COLOR, 0xFFFFFF}, {varneth::IDC_BACK_HOVER_COLOR, 0x424242},
             };
             for (const auto& [id, color] : colors) EXPECT_EQ(ColorOf(page, id), color) << id;
           });
}

TEST(PluginPropertiesTest, OkAtBreakpointTwoWithSizeFourteenRecordsThePairForThatBreakpoint) {
  orbalis::CZelvoraExtension orbalisObject(orbalis::ShowPropertySheet);
  // The breakpoint has to be loaded before the sheet opens, as it decides the key under which OK
  // records the size. With none loaded the key is -1, as the tests that edit every setting show.
  orbalisObject.LoadBreakpointData(2, 0);
  RunSheet([&] { orbalisObject.Properties(nullptr); },
           [](CPropertySheet& sheet) {
             auto& page = StylePage<orbalis::CStylePage>(sheet);
             // If the list had no such entry, the ASSERT would leave the lambda before OK is
             // pressed, and the checks of the object below would fail as well.
             ASSERT_TRUE(PickEntry(*page.GetDlgItemAs<QComboBox>(orbalis::IDC_FONT_SIZE), "14"));
             PressOk(sheet);
           });
  EXPECT_EQ(orbalisObject.fontSize, 14);
  // Exactly two pairs: 2 with the new 14, and -1 with the 10 the object started from. A size
  // written to both keys, or to -1 alone, would fail one of the lookups that follow.
  EXPECT_EQ(orbalisObject.breakpointData.GetCount(), 2);
  // One variable serves all the lookups, each of which writes to it. The result of the lookup is
  // checked first, since after a failed one the text could be left over from the lookup before.
  CString size;
  EXPECT_TRUE(orbalisObject.breakpointData.Lookup(u"2", size));
  EXPECT_EQ(size, u"14");
  EXPECT_TRUE(orbalisObject.breakpointData.Lookup(u"-1", size));
  EXPECT_EQ(size, u"10");

  varneth::CZelvoraExtension varnethObject(varneth::ShowPropertySheet);
  // Here the breakpoint already has a size of its own. It is put in the map before the load, so
  // the load makes 12 the current size, the sheet shows 12 rather than the default 10, and OK
  // replaces it by 14 while -1 keeps 10.
  varnethObject.breakpointData.SetAt(u"2", u"12");
  varnethObject.LoadBreakpointData(2, 0);
  RunSheet([&] { varnethObject.Properties(nullptr); },
           [](CPropertySheet& sheet) {
             auto& page = StylePage<varneth::CStylePage>(sheet);
             EXPECT_EQ(TextOf(page, varneth::IDC_FONT_SIZE), "12");
             ASSERT_TRUE(PickEntry(*page.GetDlgItemAs<QComboBox>(varneth::IDC_FONT_SIZE), "14"));
             PressOk(sheet);
           });
  EXPECT_EQ(varnethObject.fontSize, 14);
  EXPECT_TRUE(varnethObject.breakpointData.Lookup(u"2", size));
  EXPECT_EQ(size, u"14");
  EXPECT_TRUE(varnethObject.breakpointData.Lookup(u"-1", size));
  EXPECT_EQ(size, u"10");
}

TEST(PluginPropertiesTest, LeavingTheSheetWithoutOkAfterEditingBothPagesChangesNothing) {
  // Both objects are created anew for each way of leaving, so an edit that slipped through in one
  // pass could not hide or cause a failure in the next.
  for (const auto& way : kWaysToCancel) {
    SCOPED_TRACE(way.first);
    const std::function<void(CPropertySheet&)>& leave = way.second;
    orbalis::CZelvoraExtension orbalisObject(orbalis::ShowPropertySheet);
    // Taken before the sheet opens. Comparing the stored bytes covers whatever the object writes
    // to its record, including settings this test does not name.
    const std::vector<std::uint8_t> orbalisRecord = StoreRecord(orbalisObject);
    RunSheet([&] { orbalisObject.Properties(nullptr); },
             [&](CPropertySheet& sheet) {
               DeleteEveryItem(sheet);
               // Shows that the edit really reached the sheet; without it, five items left in the
               // object would prove nothing.
               EXPECT_EQ(GeneralPage(sheet).Tree()->RootNode()->childCount(), 0);
               auto& page = StylePage<orbalis::CStylePage>(sheet);
               PickColorCell(*page.GetDlgItemAs<CColorPicker>(orbalis::IDC_BACKGROUND_COLOR), kDarkOrchidCell);
               // Each page now holds an edit, and the Style page one by mouse and one by keyboard.
               // A setting written straight to the object while editing would change the record.
               TypeInto(*page.GetDlgItemAs<QLineEdit>(orbalis::IDC_PADDING), "40");
               leave(sheet);
               EXPECT_FALSE(sheet.isVisible());
             });
    // Covered by the record as well, but a wrong item count is easier to read in a failure than
    // two differing byte vectors.
    EXPECT_EQ(orbalisObject.menuItems.size(), 5u);
    EXPECT_EQ(StoreRecord(orbalisObject), orbalisRecord);

    varneth::CZelvoraExtension varnethObject(varneth::ShowPropertySheet);
    const std::vector<std::uint8_t> varnethRecord = StoreRecord(varnethObject);
    RunSheet([&] { varnethObject.Properties(nullptr); },
             [&](CPropertySheet& sheet) {
               DeleteEveryItem(sheet);
               auto& page = StylePage<varneth::CStylePage>(sheet);
               // The item width is kept as text, so a percentage is as good an entry here as a
               // number, and only leaving the sheet keeps it from the object.
               TypeInto(*page.GetDlgItemAs<QLineEdit>(varneth::IDC_ITEM_WIDTH), "50%");
               leave(sheet);
               EXPECT_FALSE(sheet.isVisible());
             });
    EXPECT_EQ(varnethObject.menuItems.size(), 5u);
    EXPECT_EQ(StoreRecord(varnethObject), varnethRecord);
  }
}

// Leaving is no confirming: a number that is no integer is not checked on the way out, neither
// while the sheet closes nor once it is gone, and the window behind is left free.
TEST(PluginPropertiesTest, LeavingTheSheetWithANumberThatIsNoIntegerAsksNothingAndChangesNothing) {
  for (const auto& way : kWaysToCancel) {
    SCOPED_TRACE(way.first);
    const std::function<void(CPropertySheet&)>& leave = way.second;
    // Lives for the whole pass, so it collects boxes from both sheets, including any that come up
    // after a sheet has closed. That is why its texts are checked only at the end.
    RecordedMessageBoxes messages;
    orbalis::CZelvoraExtension orbalisObject(orbalis::ShowPropertySheet);
    const std::vector<std::uint8_t> orbalisRecord = StoreRecord(orbalisObject);
    RunSheet([&] { orbalisObject.Properties(nullptr); },
             [&](CPropertySheet& sheet) {
               auto& page = StylePage<orbalis::CStylePage>(sheet);
               // The same kind of text as the blur field's in
               // ANumberThatIsNoIntegerKeepsTheSheetOpenAndNothingIsCopiedBack, where it blocks
               // both OK and a page change. Here two fields hold it, and neither may stop the
               // sheet from closing.
               TypeInto(*page.GetDlgItemAs<QLineEdit>(orbalis::IDC_DURATION), "abc");
               TypeInto(*page.GetDlgItemAs<QLineEdit>(orbalis::IDC_PADDING), "abc");
               leave(sheet);
               EXPECT_FALSE(sheet.isVisible());
             });
    EXPECT_EQ(StoreRecord(orbalisObject), orbalisRecord);

    varneth::CZelvoraExtension varnethObject(varneth::ShowPropertySheet);
    const std::vector<std::uint8_t> varnethRecord = StoreRecord(varnethObject);
    RunSheet([&] { varnethObject.Properties(nullptr); },
             [&](CPropertySheet& sheet) {
               auto& page = StylePage<varneth::CStylePage>(sheet);
               TypeInto(*page.GetDlgItemAs<QLineEdit>(varneth::IDC_DURATION), "abc");
               TypeInto(*page.GetDlgItemAs<QLineEdit>(varneth::IDC_PADDING_LEFT), "abc");
               leave(sheet);
               EXPECT_FALSE(sheet.isVisible());
             });
    EXPECT_EQ(StoreRecord(varnethObject), varnethRecord);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(" | ").toStdString();
    // A sheet or message box that was still modal would keep the host's window from taking input.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST(PluginPropertiesTest, ConfirmingWithoutChangesLeavesEveryFieldAsItWas) {
  orbalis::CZelvoraExtension orbalisObject(orbalis::ShowPropertySheet);
  // The values are ones a control could easily alter on the way in and out: a font the list cannot
  // offer, an alpha of 300 where eight bits end at 255, a negative offset, and CLR_DEFAULT, which
  // is a marker and not an RGB colour.
  orbalisObject.fontName = u"No Such Font Anywhere";
  orbalisObject.fontSize = 17;
  orbalisObject.alignment = 0;
  orbalisObject.easing = 4;
  orbalisObject.shadowAlpha = 300;
  orbalisObject.shadowOffsetX = -5;
  orbalisObject.textColor = CLR_DEFAULT;
  orbalisObject.reserved3 = 77;
  orbalisObject.publishIconsAsSvg = TRUE;
  // The size was assigned directly, so the breakpoint map has to catch up before the record is
  // taken. OK writes the size into the map, and the two records would otherwise differ through
  // that alone.
  orbalisObject.StoreBreakpointData();
  const std::vector<std::uint8_t> orbalisRecord = StoreRecord(orbalisObject);
  RunSheet([&] { orbalisObject.Properties(nullptr); },
           [](CPropertySheet& sheet) {
             // Orbalis is confirmed from its Style page, Varneth further down from General without
             // the Style page ever being made active. A page must hand its values back unchanged
             // in both cases.
             sheet.SetActivePage(1);
             PressOk(sheet);
           });
  EXPECT_EQ(StoreRecord(orbalisObject), orbalisRecord);

  varneth::CZelvoraExtension varnethObject(varneth::ShowPropertySheet);
  varnethObject.fontName = u"No Such Font Anywhere";
  varnethObject.fontSize = 17;
  varnethObject.paddingLeft = 150;
  varnethObject.itemWidth = u"auto";
  varnethObject.closeOnLinkClick = TRUE;
  varnethObject.borderColor = 0x123456;
  varnethObject.StoreBreakpointData();
  const std::vector<std::uint8_t> varnethRecord = StoreRecord(varnethObject);
  RunSheet([&] { varnethObject.Properties(nullptr); }, [](CPropertySheet& sheet) { PressOk(sheet); });
  EXPECT_EQ(StoreRecord(varnethObject), varnethRecord);
}

TEST(PluginPropertiesTest, ANumberThatIsNoIntegerKeepsTheSheetOpenAndNothingIsCopiedBack) {
  // Takes the message boxes in place of a user; the test reads from it how often the page
  // complained.
  RecordedMessageBoxes messages;
  orbalis::CZelvoraExtension object(orbalis::ShowPropertySheet);
  const std::vector<std::uint8_t> record = StoreRecord(object);
  RunSheet([&] { object.Properties(nullptr); },
           [&](CPropertySheet& sheet) {
             // Gives the General page a valid edit of its own. The record compared at the end then
             // shows that a refused Style page holds back the other page's changes too.
             DeleteEveryItem(sheet);
             auto& page = StylePage<orbalis::CStylePage>(sheet);
             TypeInto(*page.GetDlgItemAs<QLineEdit>(orbalis::IDC_SHADOW_BLUR), "thirty");
             // Neither leaving the page nor OK gets past the field.
             EXPECT_FALSE(sheet.SetActivePage(0));
             EXPECT_EQ(messages.Texts(), QStringList{"Please enter an integer."});
             // The second attempt asks again: the list below has one message from the refused page
             // change and one from this click.
             PressOk(sheet);
             EXPECT_TRUE(sheet.isVisible());
             EXPECT_EQ(sheet.GetActiveIndex(), 1);
             EXPECT_EQ(messages.Texts(), QStringList({"Please enter an integer.", "Please enter an integer."}));
             // The focus is back on the field that was refused, so the user can correct it at
             // once.
             EXPECT_EQ(sheet.focusWidget(), page.GetDlgItem(orbalis::IDC_SHADOW_BLUR));
           });
  EXPECT_EQ(StoreRecord(object), record);
}

TEST(PluginPropertiesTest, OkCopiesBackEveryOrbalisSettingTheSheetEdited) {
  orbalis::CZelvoraExtension object(orbalis::ShowPropertySheet);
  // The folder is not a setting of the sheet's controls. It is given a recognisable value so that
  // the check below can show that OK keeps it along with the icon font.
  object.SetFontLibraryFolder(u"/no/library/", u"");
  // Read from the table by the index of the cell that is clicked later, so a changed palette
  // colour changes the expectation with it.
  const COLORREF orchid = ColorPopupTable()[kDarkOrchidCell].color;
  RunSheet([&] { object.Properties(nullptr); },
           [&](CPropertySheet& sheet) {
             CPropertiesDlg& general = GeneralPage(sheet);
             // Deletes the first of five top-level items, which leaves four with Blog at the
             // front.
             general.Tree()->setCurrentItem(general.Tree()->RootNode()->child(0));
             QTest::mouseClick(general.GetDlgItemAs<QPushButton>(IDC_DELETE_ITEM), Qt::LeftButton);
             auto* svg = general.GetDlgItemAs<QCheckBox>(IDC_INLINE_SVG);
             // Clicks near the left end, where the box is drawn. A check box reacts only on its
             // indicator and label, and the middle of a wide one may lie beyond both: at 300 by 20
             // pixels this clicks at (10, 10), not (150, 10).
             QTest::mouseClick(svg, Qt::LeftButton, Qt::NoModifier, QPoint(svg->height() / 2, svg->height() / 2));

             auto& page = StylePage<orbalis::CStylePage>(sheet);
             const std::pair<int, const char*> entries[] = {
                 {orbalis::IDC_FONT_SIZE, "36"},
                 {orbalis::IDC_FONT_STYLE, "Bold"},
                 {orbalis::IDC_ALIGNMENT, "left"},
                 {orbalis::IDC_EASING, "ease-out"},
             };
             for (const auto& [id, entry] : entries) {
               EXPECT_TRUE(PickEntry(*page.GetDlgItemAs<QComboBox>(id), entry)) << entry;
             }
             // Needs DejaVu Serif among the installed fonts, because PickEntry can only choose
             // what the list offers.
             EXPECT_TRUE(PickEntry(*page.GetDlgItemAs<QComboBox>(orbalis::IDC_FONT), "DejaVu Serif"));
             // No two fields get the same number, so two settings swapped on the way back would be
             // noticed.
             const std::pair<int, const char*> numbers[] = {
                 {orbalis::IDC_DURATION, "450"},      {orbalis::IDC_ICON_SIZE, "32"},
                 {orbalis::IDC_PADDING, "12"},        {orbalis::IDC_SHADOW_OFFSET_X, "3"},
                 {orbalis::IDC_SHADOW_OFFSET_Y, "4"}, {orbalis::IDC_SHADOW_BLUR, "5"},
                 {orbalis::IDC_SHADOW_ALPHA, "128"},
             };
             for (const auto& [id, number] : numbers) TypeInto(*page.GetDlgItemAs<QLineEdit>(id), number);
             // Each colour field compared below needs its button in this list. One that was
             // missing would keep its default, and no default is this colour.
             for (const int id : orbalis::kStyleColorButtons) {
               EXPECT_TRUE(PickColorCell(*page.GetDlgItemAs<CColorPicker>(id), kDarkOrchidCell)) << id;
             }
             PressOk(sheet);
             EXPECT_FALSE(sheet.isVisible());
           });
  EXPECT_EQ(object.menuItems.size(), 4u);
  EXPECT_EQ(object.menuItems[0].m_strText, u"Blog");
  EXPECT_EQ(object.publishIconsAsSvg, TRUE);
  EXPECT_EQ(object.iconFontFamily, u"Font Awesome");
  EXPECT_EQ(object.fontLibraryFolder, u"/no/library/");
  EXPECT_EQ(object.fontName, u"DejaVu Serif");
  EXPECT_EQ(object.fontSize, 36);
  // The lists come back as codes, not as texts: Bold as 2, left as 0 and ease-out as 3. A
  // reordered list would break these checks and the meaning of stored records with them.
  EXPECT_EQ(object.fontStyle, 2);
  EXPECT_EQ(object.alignment, 0);
  EXPECT_EQ(object.easing, 3);
  EXPECT_EQ(object.duration, 450);
  EXPECT_EQ(object.iconSize, 32);
  EXPECT_EQ(object.padding, 12);
  EXPECT_EQ(object.shadowOffsetX, 3);
  EXPECT_EQ(object.shadowOffsetY, 4);
  EXPECT_EQ(object.shadowBlur, 5);
  EXPECT_EQ(object.shadowAlpha, 128);
  for (const COLORREF color : {object.textColor, object.textHoverColor, object.backColor, object.iconColor,
                               object.iconHoverColor, object.shadowColor}) {
    EXPECT_EQ(color, orchid);
  }
  CString size;
  // No breakpoint was loaded, so the size of 36 is recorded under -1.
  EXPECT_TRUE(object.breakpointData.Lookup(u"-1", size));
  EXPECT_EQ(size, u"36");
}

TEST(PluginPropertiesTest, OkCopiesBackEveryVarnethSettingTheSheetEdited) {
  varneth::CZelvoraExtension object(varneth::ShowPropertySheet);
  const COLORREF orchid = ColorPopupTable()[kDarkOrchidCell].color;
  RunSheet([&] { object.Properties(nullptr); },
           [&](CPropertySheet& sheet) {
             CPropertiesDlg& general = GeneralPage(sheet);
             // Index 4 is the last of the five items. One step up puts it at index 3, where About
             // is expected below, and the count stays five.
             general.Tree()->setCurrentItem(general.Tree()->RootNode()->child(4));
             QTest::mouseClick(general.GetDlgItemAs<QPushButton>(IDC_MOVE_UP), Qt::LeftButton);

             auto& page = StylePage<varneth::CStylePage>(sheet);
             const std::pair<int, const char*> entries[] = {
                 {varneth::IDC_FONT_SIZE, "9"},
                 {varneth::IDC_FONT_STYLE, "Italic"},
                 {varneth::IDC_ANIMATION, "none"},
                 {varneth::IDC_EASING, "ease"},
             };
             for (const auto& [id, entry] : entries) {
               EXPECT_TRUE(PickEntry(*page.GetDlgItemAs<QComboBox>(id), entry)) << entry;
             }
             EXPECT_TRUE(PickEntry(*page.GetDlgItemAs<QComboBox>(varneth::IDC_FONT), "DejaVu Sans"));
             // The width goes in with its unit and comes back as the text 8em, while the other
             // four end up as integers.
             const std::pair<int, const char*> texts[] = {
                 {varneth::IDC_DURATION, "300"},   {varneth::IDC_BUTTON_ICON_SIZE, "30"},
                 {varneth::IDC_PADDING_LEFT, "4"}, {varneth::IDC_PADDING_RIGHT, "150"},
                 {varneth::IDC_ITEM_WIDTH, "8em"},
             };
             for (const auto& [id, text] : texts) TypeInto(*page.GetDlgItemAs<QLineEdit>(id), text);
             // Both boxes start unchecked, so a single click on each has to give TRUE.
             for (const int id : {varneth::IDC_CLOSE_ON_LINK_CLICK, varneth::IDC_FIXED_POSITION}) {
               auto* box = page.GetDlgItemAs<QCheckBox>(id);
               QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height() / 2, box->height() / 2));
             }
             for (const int id : varneth::kStyleColorButtons) {
               EXPECT_TRUE(PickColorCell(*page.GetDlgItemAs<CColorPicker>(id), kDarkOrchidCell)) << id;
             }
             PressOk(sheet);
             EXPECT_FALSE(sheet.isVisible());
           });
  // Asserted rather than expected, because the next line reads index 3 and would go past the end
  // of a shorter menu.
  ASSERT_EQ(object.menuItems.size(), 5u);
  EXPECT_EQ(object.menuItems[3].m_strText, u"About");
  EXPECT_EQ(object.fontName, u"DejaVu Sans");
  EXPECT_EQ(object.fontSize, 9);
  // Again codes in place of the entries' texts: Italic is 1, the animation none is 0 and ease is
  // 1.
  EXPECT_EQ(object.fontStyle, 1);
  EXPECT_EQ(object.animation, 0);
  EXPECT_EQ(object.easing, 1);
  EXPECT_EQ(object.duration, 300);
  EXPECT_EQ(object.buttonIconSize, 30);
  EXPECT_EQ(object.paddingLeft, 4);
  EXPECT_EQ(object.paddingRight, 150);
  EXPECT_EQ(object.itemWidth, u"8em");
  EXPECT_EQ(object.closeOnLinkClick, TRUE);
  EXPECT_EQ(object.fixedPosition, TRUE);
  for (const COLORREF color : {object.textColor, object.itemBackColor, object.iconColor, object.buttonBackColor,
                               object.iconHoverColor, object.backHoverColor}) {
    EXPECT_EQ(color, orchid);
  }
  CString size;
  EXPECT_TRUE(object.breakpointData.Lookup(u"-1", size));
  EXPECT_EQ(size, u"9");
}

TEST(PluginPropertiesTest, HelpOpensThePluginsManualFromEitherPage) {
  // Has to exist before the first click, as it gathers the path of each manual that Help opens.
  RecordedHelp help;
  orbalis::CZelvoraExtension orbalisObject(orbalis::ShowPropertySheet);
  varneth::CZelvoraExtension varnethObject(varneth::ShowPropertySheet);
  // The list's type is written out because the two addresses have different pointer types, from
  // which none could be deduced.
  for (CExtensionInterface* object : std::initializer_list<CExtensionInterface*>{&orbalisObject, &varnethObject}) {
    RunSheet([&] { object->Properties(nullptr); },
             [](CPropertySheet& sheet) {
               QTest::mouseClick(sheet.HelpButton(), Qt::LeftButton);
               sheet.SetActivePage(1);
               QTest::mouseClick(sheet.HelpButton(), Qt::LeftButton);
             });
  }
  // Two plug-ins with one click on each of two pages make four entries. They are all equal, since
  // the path is derived from the module the test runs in and not from the object.
  EXPECT_EQ(help.paths, std::vector<std::string>(4, HelpFilePathOf(GetModuleFilePath()).ToUtf8()));
}
