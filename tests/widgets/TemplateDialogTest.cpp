/*
 * Builds a small dialog from a constant template and checks what users and calling code meet:
 * where the controls lie, the names screen readers get, how fields and controls exchange values,
 * and how the dialog ends. The control table goes into the dialog template, and CItemDialog adds
 * the fields and the exchange that joins them to the controls. Each test that uses the dialog
 * makes its own and shows it before touching a control, so the tests share nothing but the
 * constant tables. Controls are fetched by id; labels and the group box share one id and are found
 * by type or text. The last test works on bare combo boxes instead.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "framework/ui/CDialog.h"
#include "framework/ui/CSpinButtonCtrl.h"
#include "framework/ui/ComboBoxStrings.h"
#include "tests/widgets/AccessibleNameOf.h"
#include "tests/widgets/RecordedMessageBoxes.h"
#include "tests/widgets/SamplePages.h"

namespace {

constexpr int IDC_ITEM_TREE = 1020;
constexpr int IDC_FONT_LIST = 1021;
constexpr int IDC_URL_BOX = 1022;
// Out of order and of mixed case on purpose. A sort by character code would put "arial" last,
// after "Verdana", because small letters come after capitals.
constexpr std::u16string_view kUnsortedFonts[] = {u"Verdana", u"arial", u"Times New Roman", u"Arial Black"};

// Positions and sizes are in dialog units, and the order of rows matters: a label names the
// control that follows it, and "Read &me" stands last so that nothing follows it. The arrows cover
// the right end of the width field, since both end at 110 (50 + 60 and 100 + 10).
constexpr CControlTemplate kItemControls[] = {
    {CControlKind::kLabel, u"&Width:", IDC_STATIC, 7, 9, 40, 8},
    {CControlKind::kEdit, u"", IDC_SAMPLE_WIDTH, 50, 7, 60, 12},
    {CControlKind::kSpinButton, u"", IDC_SAMPLE_WIDTH_SPIN, 100, 7, 10, 12},
    {CControlKind::kGroupBox, u"Fish && Chips", IDC_STATIC, 4, 24, 200, 60},
    {CControlKind::kLabel, u"F&ont:", IDC_STATIC, 7, 38, 40, 8},
    {CControlKind::kComboBox, u"", IDC_FONT_LIST, 50, 36, 100, 80, kControlSorted, kUnsortedFonts},
    {CControlKind::kLabel, u"&URL:", IDC_STATIC, 7, 56, 40, 8},
    {CControlKind::kComboBox, u"", IDC_URL_BOX, 50, 54, 140, 80, kControlEditable},
    {CControlKind::kCheckBox, u"&Fixed position", IDC_SAMPLE_FIXED, 7, 70, 100, 10, kControlDisabled},
    {CControlKind::kTreeView, u"", IDC_ITEM_TREE, 7, 90, 100, 40, kControlHidden, {}, u"Menu items"},
    {CControlKind::kPushButton, u"OK", IDOK, 96, 140, 50, 14, kControlDefault},
    {CControlKind::kPushButton, u"Cancel", IDCANCEL, 150, 140, 50, 14},
    {CControlKind::kLabel, u"Read &me", IDC_STATIC, 120, 90, 60, 8},
};
constexpr CDialogTemplate kItemDialog(u"Edit Item", 210, 160, 0, kItemControls);

class CItemDialog : public CDialog {
 public:
  CItemDialog() : CDialog(kItemDialog) {}
  int m_nWidth = 10;
  // Only the beginning of an entry, and in another case, so filling the list has to search by
  // prefix.
  CString m_strFont = u"times";
  CString m_strUrl = u"http://example.com/";
  int m_bFixed = 1;
  int m_nFont = -1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // The width comes first on purpose: when its text is refused, the fields below it must stay
    // untouched, and one of the tests relies on this order.
    DDX_Text(pDX, IDC_SAMPLE_WIDTH, m_nWidth);
    DDX_CBString(pDX, IDC_FONT_LIST, m_strFont);
    DDX_CBString(pDX, IDC_URL_BOX, m_strUrl);
    DDX_Check(pDX, IDC_SAMPLE_FIXED, m_bFixed);
    // The font list is read twice when saving, as text and as index. When filling, the index is
    // left out, so that the initial -1 is not put to the list after m_strFont has chosen its
    // entry.
    if (pDX->m_bSaveAndValidate) DDX_CBIndex(pDX, IDC_FONT_LIST, m_nFont);
  }
};

}  // namespace

TEST(TemplateDialogTest, MakesEveryControlAtItsPlaceInDialogUnitsUnderItsDesignedId) {
  CItemDialog dialog;
  dialog.show();
  const CDialogUnits& units = dialog.Units();
  EXPECT_EQ(dialog.windowTitle(), "Edit Item");
  EXPECT_EQ(dialog.size(), QSize(units.ToPixelsX(210), units.ToPixelsY(160)));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // a dialog without a resizable frame
  EXPECT_EQ(dialog.font().pointSize(), 8);

  auto* ok = dialog.GetDlgItemAs<QPushButton>(IDOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->geometry(), units.ToPixels(96, 140, 50, 14));
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(CTemplateWindow::GetDlgCtrlID(ok), IDOK);
  // The object name is made from the control's id, and IDCANCEL is 2.
  EXPECT_EQ(dialog.findChild<QPushButton*>("id2"), dialog.GetDlgItem(IDCANCEL));
  EXPECT_EQ(dialog.GetDlgItem(4242), nullptr);

  // The arrows sit at the right edge of the number field, which narrows to make room.
  auto* width = dialog.GetDlgItemAs<QLineEdit>(IDC_SAMPLE_WIDTH);
  auto* arrows = dialog.GetDlgItemAs<CSpinButtonCtrl>(IDC_SAMPLE_WIDTH_SPIN);
  const QRect field = units.ToPixels(50, 7, 60, 12);
  EXPECT_EQ(arrows->GetBuddy(), width);
  // Field and arrows together must cover exactly the rectangle designed for the field alone.
  EXPECT_EQ(width->geometry().united(arrows->geometry()), field);
  // QRect::right() is the last column inside the rectangle, so the + 1 means that the two touch
  // with neither a gap nor an overlap.
  EXPECT_EQ(arrows->geometry().left(), width->geometry().right() + 1);
  EXPECT_EQ(arrows->width(), units.ToPixelsX(10));

  // A combo box is one line high whatever its open list's height; a sorted one sorts ignoring case.
  auto* fonts = dialog.GetDlgItemAs<QComboBox>(IDC_FONT_LIST);
  // Only the corner is compared, because the 80 units of height in the template are not the height
  // of the closed box.
  EXPECT_EQ(fonts->geometry().topLeft(), units.ToPixels(50, 36, 100, 80).topLeft());
  EXPECT_EQ(fonts->height(), fonts->sizeHint().height());
  QStringList entries;
  for (int i = 0; i < fonts->count(); ++i) entries.append(fonts->itemText(i));
  EXPECT_EQ(entries, (QStringList{"arial", "Arial Black", "Times New Roman", "Verdana"}));
  EXPECT_TRUE(dialog.GetDlgItemAs<QComboBox>(IDC_URL_BOX)->isEditable());
  EXPECT_FALSE(fonts->isEditable());

  EXPECT_FALSE(dialog.GetDlgItem(IDC_SAMPLE_FIXED)->isEnabled());
  // A hidden control is still made and can be found by its id. The line after shows a control that
  // is visible, so the dialog itself is on screen and the false here means something.
  EXPECT_FALSE(dialog.GetDlgItem(IDC_ITEM_TREE)->isVisible());
  EXPECT_TRUE(dialog.GetDlgItem(IDC_URL_BOX)->isVisible());
  // Group boxes lie behind the controls drawn inside them.
  auto* group = dialog.findChild<QGroupBox*>();
  // Qt paints sibling widgets in the order of children(), so a lower index lies further back.
  EXPECT_LT(dialog.children().indexOf(group), dialog.children().indexOf(fonts));
}

TEST(TemplateDialogTest, EveryControlIsNamedByWhatTheUserReads) {
  CItemDialog dialog;
  dialog.show();
  struct Case {
    int id;
    const char* name;
  };
  // The names come from three places: the label before the control, without its & mark, for the
  // width field, its arrows and both combo boxes; the control's own text for the check box and the
  // buttons; and the name in the template's last column for the tree.
  const Case cases[] = {
      {IDC_SAMPLE_WIDTH, "Width:"},
      {IDC_SAMPLE_WIDTH_SPIN, "Width:"},
      {IDC_FONT_LIST, "Font:"},
      {IDC_URL_BOX, "URL:"},
      {IDC_SAMPLE_FIXED, "Fixed position"},
      {IDC_ITEM_TREE, "Menu items"},
      {IDOK, "OK"},
      {IDCANCEL, "Cancel"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AccessibleNameOf(dialog.GetDlgItem(c.id)), c.name) << c.id;
  }
  // A combo box keeps its text as its value, its list and edit field as children, and the
  // action that opens the list; one that nothing names is named by its text, as Qt names it.
  QAccessibleInterface* url = QAccessible::queryAccessibleInterface(dialog.GetDlgItem(IDC_URL_BOX));
  EXPECT_EQ(url->role(), QAccessible::ComboBox);
  EXPECT_EQ(url->text(QAccessible::Value), "http://example.com/");
  // An editable box has its list and its edit field as children; the font box below has the list
  // alone.
  EXPECT_EQ(url->childCount(), 2);
  EXPECT_EQ(url->indexOfChild(url->child(1)), 1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.GetDlgItem(IDC_FONT_LIST))->childCount(), 1);
  EXPECT_TRUE(url->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  // Declared after the dialog, so it is destroyed first and takes itself off its parent's list of
  // children. In the other order the dialog would try to delete an object on the stack.
  QComboBox unnamed(&dialog);
  unnamed.addItem("Arial");
  EXPECT_EQ(AccessibleNameOf(&unnamed), "Arial");
  // "&&" in the template stands for one real ampersand and is not a mnemonic.
  EXPECT_EQ(AccessibleNameOf(dialog.findChild<QGroupBox*>()), "Fish & Chips");
  auto* arrows = dialog.GetDlgItemAs<CSpinButtonCtrl>(IDC_SAMPLE_WIDTH_SPIN);
  EXPECT_EQ(AccessibleNameOf(arrows->UpButton()), "Up");
  EXPECT_EQ(AccessibleNameOf(arrows->DownButton()), "Down");
  // A label's mnemonic takes the user to its control.
  QLabel* fontLabel = nullptr;
  // The labels share IDC_STATIC, so this one is found by its text, which keeps the & because
  // QLabel needs it for the mnemonic.
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text() == "F&ont:") fontLabel = label;
  }
  ASSERT_NE(fontLabel, nullptr);
  EXPECT_EQ(fontLabel->buddy(), dialog.GetDlgItem(IDC_FONT_LIST));
  // A label with no control after it shows its text without the mark.
  bool plainLabel = false;
  // QLabel draws an & as it stands when it has no buddy, so the mark has to be gone from the text
  // itself.
  for (QLabel* label : dialog.findChildren<QLabel*>()) plainLabel = plainLabel || label->text() == "Read me";
  EXPECT_TRUE(plainLabel);
}

TEST(TemplateDialogTest, ExchangesFieldsWithTheControlsBothWays) {
  CItemDialog dialog;
  dialog.show();
  auto* width = dialog.GetDlgItemAs<QLineEdit>(IDC_SAMPLE_WIDTH);
  auto* fonts = dialog.GetDlgItemAs<QComboBox>(IDC_FONT_LIST);
  auto* url = dialog.GetDlgItemAs<QComboBox>(IDC_URL_BOX);
  auto* fixed = dialog.GetDlgItemAs<QCheckBox>(IDC_SAMPLE_FIXED);
  // No UpdateData call comes before this: the controls are already filled once the dialog is
  // shown.
  EXPECT_EQ(width->text(), "10");
  EXPECT_EQ(fonts->currentText(), "Times New Roman");  // the first entry that begins with "times"
  EXPECT_EQ(url->currentText(), "http://example.com/");
  EXPECT_TRUE(fixed->isChecked());

  width->setText("-40");
  // Entry 1 of the sorted list is Arial Black; in the unsorted table that place holds "arial".
  fonts->setCurrentIndex(1);
  url->setEditText("mailto:me@example.com");
  fixed->setChecked(false);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.m_nWidth, -40);
  EXPECT_EQ(dialog.m_strFont, u"Arial Black");
  EXPECT_EQ(dialog.m_nFont, 1);
  EXPECT_EQ(dialog.m_strUrl, u"mailto:me@example.com");
  EXPECT_EQ(dialog.m_bFixed, 0);

  // A name no entry begins with leaves the list's selection as it is.
  dialog.m_strFont = u"Courier";
  dialog.UpdateData(FALSE);
  EXPECT_EQ(fonts->currentIndex(), 1);
}

TEST(TemplateDialogTest, ARefusedNumberStopsTheExchangeAndKeepsTheDialogOpen) {
  RecordedMessageBoxes messages;
  CItemDialog dialog;
  dialog.show();
  dialog.GetDlgItemAs<QLineEdit>(IDC_SAMPLE_WIDTH)->setText("ten");
  // Changed as well, so that an exchange which went on past the refused width would show in
  // m_strUrl.
  dialog.GetDlgItemAs<QComboBox>(IDC_URL_BOX)->setEditText("http://changed/");
  QTest::mouseClick(dialog.GetDlgItem(IDOK), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages.Texts(), QStringList{"Please enter an integer."});
  EXPECT_EQ(dialog.m_nWidth, 10);
  // The fields after the refused one are left as they were.
  EXPECT_EQ(dialog.m_strUrl, u"http://example.com/");
  EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(IDC_SAMPLE_WIDTH));

  dialog.GetDlgItemAs<QLineEdit>(IDC_SAMPLE_WIDTH)->setText("11");
  QTest::keyClick(dialog.GetDlgItem(IDC_SAMPLE_WIDTH), Qt::Key_Return);  // the default button
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), IDOK);
  EXPECT_EQ(dialog.m_nWidth, 11);
  // The address typed before the refusal is taken now, so the refused OK did not reset the
  // controls.
  EXPECT_EQ(dialog.m_strUrl, u"http://changed/");
}

TEST(TemplateDialogTest, EscapeCancelAndTheCloseButtonEndWithCancel) {
  for (const char* how : {"Escape", "Cancel", "close"}) {
    CItemDialog dialog;
    dialog.show();
    // Typed but never confirmed: a way out that still saved the fields would leave 99 in m_nWidth
    // instead of 10.
    dialog.GetDlgItemAs<QLineEdit>(IDC_SAMPLE_WIDTH)->setText("99");
    const std::string way(how);
    if (way == "Escape") {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else if (way == "Cancel") {
      QTest::mouseClick(dialog.GetDlgItem(IDCANCEL), Qt::LeftButton);
    } else {
      dialog.close();
    }
    EXPECT_FALSE(dialog.isVisible()) << how;
    EXPECT_EQ(dialog.result(), IDCANCEL) << how;
    EXPECT_EQ(dialog.m_nWidth, 10) << how;
  }
}

TEST(TemplateDialogTest, TheArrowsStepTheFieldWithinTheirRangeAndTypingIsNotLimited) {
  CItemDialog dialog;
  dialog.show();
  auto* width = dialog.GetDlgItemAs<QLineEdit>(IDC_SAMPLE_WIDTH);
  auto* arrows = dialog.GetDlgItemAs<CSpinButtonCtrl>(IDC_SAMPLE_WIDTH_SPIN);
  arrows->SetRange32(0, 12);
  struct Case {
    QString before;
    QWidget* press;  // an arrow, or the field for the Up key
    QString after;
  };
  // The rows run in order on one dialog, and "abc" depends on the row before it, which left the
  // position at 1, so the step up gives 2. An outside number is first brought to the nearer end
  // and then stepped: 300 becomes 12 and then 11, and -5 becomes 0 and then 1.
  const Case cases[] = {
      {"10", arrows->UpButton(), "11"},
      {"12", arrows->UpButton(), "12"},
      {"0", arrows->DownButton(), "0"},
      {"300", arrows->DownButton(), "11"},  // a typed number beyond the range comes back into it
      {"-5", arrows->UpButton(), "1"},
      {"abc", arrows->UpButton(), "2"},  // no number: from the last position
      {"4", width, "5"},
  };
  for (const Case& c : cases) {
    width->setText(c.before);
    if (c.press == width) {
      QTest::keyClick(width, Qt::Key_Up);
    } else {
      QTest::mouseClick(c.press, Qt::LeftButton);
    }
    EXPECT_EQ(width->text(), c.after) << c.before.toStdString();
  }
  // Goes on from the 5 that the last row left in the field.
  QTest::keyClick(width, Qt::Key_Down);
  EXPECT_EQ(width->text(), "4");
  BOOL error = FALSE;
  width->setText("300");
  // Reading the position reports the typed 300 without an error although the range ends at 12;
  // only a step brings it back inside.
  EXPECT_EQ(arrows->GetPos32(&error), 300);
  EXPECT_FALSE(error);
  // A range given upside down runs the up arrow towards its upper end.
  arrows->SetRange32(10, 0);
  width->setText("5");
  QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
  EXPECT_EQ(width->text(), "4");
}

TEST(TemplateDialogTest, ComboBoxesFindEntriesByTheirBeginningFromAfterAStartRoundToTheTop) {
  QComboBox box;
  for (const char* entry : {"Arial", "Arial Black", "Verdana", "arial narrow"}) box.addItem(entry);
  // The search begins after the given index, so -1 begins at the first entry, and starting from 0
  // finds entry 1, not entry 0 again.
  EXPECT_EQ(ComboBoxFindString(box, -1, "ARIAL"), 0);
  EXPECT_EQ(ComboBoxFindString(box, 0, "arial"), 1);
  EXPECT_EQ(ComboBoxFindString(box, 1, "arial"), 3);
  EXPECT_EQ(ComboBoxFindString(box, 3, "arial"), 0);  // round to the top
  EXPECT_EQ(ComboBoxFindString(box, -1, "Courier"), -1);
  EXPECT_EQ(ComboBoxFindStringExact(box, -1, "ARIAL BLACK"), 1);
  // The exact search ignores case but wants the whole text, so a mere beginning finds nothing.
  EXPECT_EQ(ComboBoxFindStringExact(box, -1, "Arial B"), -1);
  box.setCurrentIndex(2);
  // A failed selection returns -1 and leaves the current entry alone, rather than clearing it.
  EXPECT_EQ(ComboBoxSelectString(box, -1, "Courier"), -1);
  EXPECT_EQ(box.currentIndex(), 2);
  EXPECT_EQ(ComboBoxSelectString(box, -1, "arial n"), 3);
  EXPECT_EQ(box.currentIndex(), 3);

  QComboBox sorted;
  SetComboBoxSorted(sorted, true);
  for (const char* entry : {"b", "C", "a", "B"}) ComboBoxAddString(sorted, entry);
  QStringList entries;
  for (int i = 0; i < sorted.count(); ++i) entries.append(sorted.itemText(i));
  // "b" and "B" count as equal, and the one added later goes after the one already there.
  EXPECT_EQ(entries, (QStringList{"a", "b", "B", "C"}));
}
