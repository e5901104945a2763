/*
 * Puts a sheet with a layout page and a text page on screen, works it through clicks, keys and tab
 * changes, and checks what arrives in the pages' fields. Showing the sheet copies the fields into
 * the controls. Leaving a page copies that page back, and OK copies all pages back before it tells
 * them so, while cancelling copies nothing. Message boxes and the opening of the manual are
 * diverted to recorders, which have to exist before the action that would trigger them and give
 * the earlier handler back at the end of their scope.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "extension/HelpFile.h"
#include "framework/ui/CPropertySheet.h"
#include "tests/support/RecordedHelp.h"
#include "tests/widgets/RecordedMessageBoxes.h"
#include "tests/widgets/SamplePages.h"

namespace {

// A sheet of the two sample pages, shown as the host shows it.
struct ShownSheet {
  // The pages are added before the sheet is shown, and the order of the calls fixes the tab
  // indexes: layout is 0 and text is 1, which the tests below rely on.
  ShownSheet() {
    sheet.AddPage(&layout);
    sheet.AddPage(&text);
    sheet.show();
  }
  QLineEdit& Edit(CPropertyPage& page, int id) { return *page.GetDlgItemAs<QLineEdit>(id); }
  // Found by type, not by name, and dereferenced unchecked, so the sheet must already contain its
  // tab widget when this is called.
  QTabWidget& Tabs() { return *sheet.findChild<QTabWidget*>(); }

  CSampleLayoutPage layout;
  CSampleTextPage text;
  // Declared after the pages because it is handed their addresses: members are destroyed in
  // reverse order, so the sheet goes first while both pages still exist.
  CPropertySheet sheet{CString(u"Orbalis")};
};

}  // namespace

TEST(PropertySheetTest, ShowsTheCaptionThePagesAsTabsAndOkCancelHelpWithoutApply) {
  ShownSheet shown;
  EXPECT_EQ(shown.sheet.windowTitle(), "Orbalis");
  ASSERT_EQ(shown.Tabs().count(), 2);
  EXPECT_EQ(shown.Tabs().tabText(0), "Layout");
  EXPECT_EQ(shown.Tabs().tabText(1), "Text");
  QStringList buttons;
  for (const QPushButton* button : shown.sheet.findChildren<QPushButton*>()) {
    // findChildren searches all levels, so without the parent check buttons inside the pages or
    // the tab widget would be counted too. The comparison below also fixes the order of the three
    // buttons.
    if (button->window() == &shown.sheet && button->parentWidget() == &shown.sheet) buttons.append(button->text());
  }
  EXPECT_EQ(buttons, (QStringList{"OK", "Cancel", "Help"}));
  EXPECT_TRUE(shown.sheet.OkButton()->isDefault());
  EXPECT_EQ(CTemplateWindow::GetDlgCtrlID(shown.sheet.OkButton()), IDOK);
  EXPECT_EQ(CTemplateWindow::GetDlgCtrlID(shown.sheet.CancelButton()), IDCANCEL);
  EXPECT_EQ(CTemplateWindow::GetDlgCtrlID(shown.sheet.HelpButton()), IDHELP);
  // The fields are in the controls of both pages as soon as the sheet shows.
  EXPECT_EQ(shown.Edit(shown.layout, IDC_SAMPLE_WIDTH).text(), "120");
  EXPECT_EQ(shown.Edit(shown.text, IDC_SAMPLE_TEXT).text(), "Home");
}

TEST(PropertySheetTest, OkTakesEveryPageAndTellsEachOnlyOnceAllAccepted) {
  ShownSheet shown;
  // The blanks around the number are deliberate: the field must still arrive as 250, without a
  // message.
  shown.Edit(shown.layout, IDC_SAMPLE_WIDTH).setText(" 250 ");
  shown.Edit(shown.text, IDC_SAMPLE_TEXT).setText("About us");
  QTest::mouseClick(shown.sheet.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(shown.sheet.isVisible());
  EXPECT_EQ(shown.sheet.result(), IDOK);
  EXPECT_EQ(shown.layout.m_nWidth, 250);
  EXPECT_EQ(shown.text.m_strText, u"About us");
  // One call per page shows that taking the fields and telling the page are separate steps, and
  // that the second is not repeated.
  EXPECT_EQ(shown.layout.okCalls, 1);
  EXPECT_EQ(shown.text.okCalls, 1);
}

TEST(PropertySheetTest, ALaterPageWithANumberThatIsNoIntegerRefusesOkAndKeepsTheSheetOpen) {
  // The refusing page is in front, or behind the page in front: either way it comes to the
  // front with the focus in the field, and no page is told to complete its fields.
  for (const bool refusingPageInFront : {true, false}) {
    RecordedMessageBoxes messages;
    ShownSheet shown;
    if (!refusingPageInFront) {
      // With the layout page behind, 300 is a valid width, so changing to page 1 succeeds and
      // stores it. The bad text is then typed into a page that is no longer in front, and OK has
      // to find it there.
      shown.Edit(shown.layout, IDC_SAMPLE_WIDTH).setText("300");
      ASSERT_TRUE(shown.sheet.SetActivePage(1));
    }
    shown.Edit(shown.layout, IDC_SAMPLE_WIDTH).setText("12px");
    shown.Edit(shown.text, IDC_SAMPLE_TEXT).setText("Changed");
    QTest::mouseClick(shown.sheet.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(shown.sheet.isVisible()) << refusingPageInFront;
    // Comparing the whole list proves that the box appeared exactly once, even though OK also has
    // to change the page in the second pass.
    EXPECT_EQ(messages.Texts(), QStringList{"Please enter an integer."}) << refusingPageInFront;
    EXPECT_EQ(shown.sheet.GetActivePage(), &shown.layout) << refusingPageInFront;
    EXPECT_EQ(shown.Tabs().currentWidget(), &shown.layout) << refusingPageInFront;
    EXPECT_EQ(shown.sheet.focusWidget(), &shown.Edit(shown.layout, IDC_SAMPLE_WIDTH)) << refusingPageInFront;
    // The whole text is selected, so the user's next keystroke replaces the bad entry.
    EXPECT_EQ(shown.Edit(shown.layout, IDC_SAMPLE_WIDTH).selectedText(), "12px");
    EXPECT_EQ(shown.layout.okCalls + shown.text.okCalls, 0) << refusingPageInFront;
    // The refused 12px leaves the last accepted width: 120 from the start in the first pass, 300
    // from the page change in the second.
    EXPECT_EQ(shown.layout.m_nWidth, refusingPageInFront ? 120 : 300);
  }
}

TEST(PropertySheetTest, LeavingAPageChecksItAndARefusedPageStaysInFront) {
  RecordedMessageBoxes messages;
  ShownSheet shown;
  // An empty field counts as no integer, just like letters do.
  shown.Edit(shown.layout, IDC_SAMPLE_WIDTH).setText("");
  shown.Tabs().tabBar()->setCurrentIndex(1);  // as a click on the tab does
  EXPECT_EQ(shown.Tabs().currentIndex(), 0);
  EXPECT_EQ(shown.sheet.GetActiveIndex(), 0);
  EXPECT_EQ(messages.Texts(), QStringList{"Please enter an integer."});

  shown.Edit(shown.layout, IDC_SAMPLE_WIDTH).setText("-5");  // the arrows' range does not limit typing
  shown.Tabs().tabBar()->setCurrentIndex(1);
  EXPECT_EQ(shown.Tabs().currentIndex(), 1);
  EXPECT_EQ(shown.sheet.GetActivePage(), &shown.text);
  // The width is stored on leaving the page, without OK having been pressed.
  EXPECT_EQ(shown.layout.m_nWidth, -5);
  // Still the one message of the refused attempt, so the second change raised none.
  EXPECT_EQ(messages.Texts().size(), 1);
}

TEST(PropertySheetTest, EscapeTheCloseButtonAndCancelEndTheSheetWithoutTakingAnything) {
  for (const char* how : {"Escape", "close", "Cancel"}) {
    // Created anew for each way of closing, so a message from one pass cannot be counted in the
    // next. Being declared before the sheet, it also outlives it and catches boxes raised while
    // the sheet is destroyed.
    RecordedMessageBoxes messages;
    ShownSheet shown;
    // OK would refuse this text, so the empty message list at the end proves that cancelling does
    // not check the fields at all.
    shown.Edit(shown.layout, IDC_SAMPLE_WIDTH).setText("notanumber");
    shown.Edit(shown.text, IDC_SAMPLE_TEXT).setText("Changed");
    // Converted to std::string so that the characters are compared and not the addresses of the
    // literals.
    if (std::string(how) == "Escape") {
      QTest::keyClick(&shown.sheet, Qt::Key_Escape);
    } else if (std::string(how) == "close") {
      shown.sheet.close();
    } else {
      QTest::mouseClick(shown.sheet.CancelButton(), Qt::LeftButton);
    }
    EXPECT_FALSE(shown.sheet.isVisible()) << how;
    EXPECT_EQ(shown.sheet.result(), IDCANCEL) << how;
    EXPECT_EQ(shown.layout.m_nWidth, 120) << how;
    EXPECT_EQ(shown.text.m_strText, u"Home") << how;
    EXPECT_EQ(shown.layout.cancelCalls, 1) << how;
    EXPECT_EQ(shown.layout.okCalls, 0) << how;
    EXPECT_TRUE(messages.Texts().isEmpty()) << how;
  }
}

TEST(PropertySheetTest, HelpRunsTheHelpOfThePageInFrontWhichOpensTheManualByDefault) {
  RecordedHelp help;
  ShownSheet shown;
  // Set on the text page only, so the first click, with the layout page in front, must count a
  // help call there and yet leave the list of paths empty.
  shown.text.openManual = true;
  QTest::mouseClick(shown.sheet.HelpButton(), Qt::LeftButton);
  EXPECT_EQ(shown.layout.helpCalls, 1);
  EXPECT_EQ(shown.text.helpCalls, 0);
  EXPECT_TRUE(help.paths.empty());
  ASSERT_TRUE(shown.sheet.SetActivePage(1));
  QTest::mouseClick(shown.sheet.HelpButton(), Qt::LeftButton);
  EXPECT_EQ(shown.text.helpCalls, 1);
  ASSERT_EQ(help.paths.size(), 1u);
  EXPECT_EQ(help.paths[0], HelpFilePathOf(GetModuleFilePath()).ToUtf8());
  EXPECT_TRUE(shown.sheet.isVisible());
}

// The desktop may have no program for PDF files: Help then says so, and where the manual is,
// instead of showing nothing.
TEST(PropertySheetTest, HelpThatOpensNothingTellsWhereTheManualIs) {
  const std::string manual = HelpFilePathOf(GetModuleFilePath()).ToUtf8();
  // Covers both kinds of outcome; MayHaveOpened below decides for each result whether silence or a
  // message is expected.
  for (const DesktopOpenResult result : {DesktopOpenResult::kOpened, DesktopOpenResult::kStarted,
                                         DesktopOpenResult::kFailed, DesktopOpenResult::kNotStarted}) {
    SCOPED_TRACE(static_cast<int>(result));
    RecordedMessageBoxes messages;
    const RecordedHelp help(result);
    {
      ShownSheet shown;
      shown.text.openManual = true;
      ASSERT_TRUE(shown.sheet.SetActivePage(1));
      QTest::mouseClick(shown.sheet.HelpButton(), Qt::LeftButton);
      EXPECT_TRUE(shown.sheet.isVisible());
    }
    // Exactly one path for each result: the manual is asked for once and not tried again after a
    // failure.
    EXPECT_EQ(help.paths, std::vector<std::string>{manual});
    if (MayHaveOpened(result)) {
      EXPECT_TRUE(messages.Texts().isEmpty());
    } else {
      // Must stop the test on a mismatch, because front() on an empty list is undefined.
      ASSERT_EQ(messages.Texts().size(), 1);
      EXPECT_TRUE(messages.Texts().front().contains(QString::fromStdString(manual)))
          << messages.Texts().front().toStdString();
    }
  }
}

TEST(PropertySheetTest, PagesOutliveTheSheetThatShowedThem) {
  // The unique_ptr owns the page. A Qt parent deletes its remaining children, so a sheet that kept
  // the page as its child would destroy it here and the unique_ptr would delete it a second time.
  auto layout = std::make_unique<CSampleLayoutPage>();
  {
    CPropertySheet sheet(CString(u"Varneth"));
    sheet.AddPage(layout.get());
    sheet.show();
    layout->GetDlgItemAs<QLineEdit>(IDC_SAMPLE_WIDTH)->setText("77");
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
  }
  EXPECT_EQ(layout->m_nWidth, 77);
  // The page must have been detached, not just spared, or it would keep pointing at a destroyed
  // parent.
  EXPECT_EQ(layout->parentWidget(), nullptr);
}
