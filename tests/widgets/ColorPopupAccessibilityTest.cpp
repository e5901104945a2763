// The palette popup as a screen reader meets it: the picker holds the open popup as its child,
// and the popup's elements are read by name, found at their place on the screen, marked
// selected and focused as the popup draws them, and chosen by their press action.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <vector>

#include "framework/ui/CAccessibleNames.h"
#include "framework/ui/CColorPicker.h"
#include "framework/ui/CColorPopup.h"
#include "framework/ui/rules/ColorPopupElement.h"
#include "framework/ui/rules/ColorPopupTable.h"
#include "platform/qt/QtConversions.h"
#include "tests/widgets/OpenColorPopup.h"

namespace {

QString CellName(int cell) { return QString::fromUtf16(ColorPopupTable()[static_cast<std::size_t>(cell)].name); }

// Gives the first child with exactly this name, or null when there is none, so callers check the
// result before using it.
QAccessibleInterface* ChildNamed(QAccessibleInterface& parent, const QString& name) {
  for (int i = 0; i < parent.childCount(); ++i) {
    QAccessibleInterface* child = parent.child(i);
    if (child != nullptr && child->text(QAccessible::Name) == name) return child;
  }
  return nullptr;
}

// The names of the children marked with the state, in order.
template <typename Marked>
QStringList ChildrenWhere(QAccessibleInterface& parent, Marked marked) {
  // Unlike ChildNamed, this expects each child to be present, so the parent must be an open
  // popup's report.
  QStringList names;
  for (int i = 0; i < parent.childCount(); ++i) {
    if (marked(parent.child(i)->state())) names << parent.child(i)->text(QAccessible::Name);
  }
  return names;
}

QStringList FocusedChildren(QAccessibleInterface& parent) {
  // The state's fields are bit-fields of a wide integer; the cast makes the predicate return a
  // plain bool.
  return ChildrenWhere(parent, [](const QAccessible::State& state) { return bool(state.focused); });
}

// A page with a picker named by its label, as the style pages make them.
class ColorPopupAccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_.setGeometry(40, 40, 300, 120);
    auto* label = new QLabel(QStringLiteral("&Background:"), &page_);
    label->setGeometry(10, 20, 80, 20);
    picker_ = new CColorPicker(&page_);
    picker_->setGeometry(100, 20, 80, 30);
    label->setBuddy(picker_);
    // Has to run after the buddy is set, since that link tells which label belongs to the picker.
    // The name loses the mnemonic sign: "&Background:" is read as "Background:".
    CAccessibleNames::NameByLabels(page_);
    page_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page_));
  }

  CColorPopup* Open(COLORREF color) { return OpenColorPopup(*picker_, color); }

  QAccessibleInterface* PickerReport() const { return QAccessible::queryAccessibleInterface(picker_); }

  // Null when the picker reports no child, which is so while the popup is closed and also while it
  // is hidden behind its colour dialog.
  QAccessibleInterface* PopupReport() const {
    QAccessibleInterface* picker = PickerReport();
    return picker != nullptr && picker->childCount() == 1 ? picker->child(0) : nullptr;
  }

  // Runs the choice a press leaves for later, then the popup's deferred deletion.
  static void Settle() {
    // The order matters. The press action only queues the choice, so the first pass runs it and
    // closes the popup; only then is there a deferred deletion to send. Sending deletions first
    // would leave the popup alive.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  QWidget page_;
  CColorPicker* picker_ = nullptr;
};

// Follows one picker's report through closed, open, hidden behind the dialog and closed again. The
// same interface is asked each time, so its child count has to be worked out from the popup's
// present state and not remembered from an earlier answer.
TEST_F(ColorPopupAccessibilityTest, ThePickerIsAButtonNamedByItsLabelHoldingItsPopupOnlyWhileItIsOpen) {
  picker_->SetColor(kDarkSlateGray);
  QAccessibleInterface* picker = PickerReport();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->role(), QAccessible::Button);
  EXPECT_EQ(picker->text(QAccessible::Name), "Background:");
  EXPECT_EQ(picker->text(QAccessible::Description), "Dark Slate Gray");
  EXPECT_EQ(picker->childCount(), 0);
  EXPECT_TRUE(picker->state().collapsed);
  ASSERT_NE(picker->actionInterface(), nullptr);
  EXPECT_EQ(picker->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

  // The press action opens the popup as a click does.
  picker->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The action returns before the popup is there, so the test waits for it and does not look at
  // once.
  ASSERT_TRUE(QTest::qWaitFor([this] { return picker_->Popup() != nullptr; }));
  CColorPopup* popup = picker_->Popup();
  ASSERT_EQ(picker->childCount(), 1);
  QAccessibleInterface* popupReport = picker->child(0);
  ASSERT_NE(popupReport, nullptr);
  EXPECT_EQ(popupReport->object(), popup);
  EXPECT_EQ(popupReport->role(), QAccessible::List);
  EXPECT_EQ(popupReport->text(QAccessible::Name), "Colors");
  EXPECT_EQ(popupReport->parent(), picker);
  // The tree must agree in both directions: child(0) leads to the popup, the popup's parent leads
  // back, and the index matches.
  EXPECT_EQ(picker->indexOfChild(popupReport), 0);
  EXPECT_TRUE(picker->state().expanded);

  // Hidden while its colour dialog is answered, the popup is off the bus.
  QTest::keyClick(popup, Qt::Key_Up);  // no hover: up to More Colors...
  QTest::keyClick(popup, Qt::Key_Return);
  ASSERT_NE(popup->ColorDialog(), nullptr);
  // The popup object still exists here, as it owns the choice until the dialog is answered, yet
  // the picker must not offer a hidden list to a screen reader.
  EXPECT_EQ(picker->childCount(), 0);
  popup->ColorDialog()->reject();
  Settle();
  EXPECT_EQ(picker_->Popup(), nullptr);
  EXPECT_EQ(picker->childCount(), 0);
  EXPECT_EQ(picker->text(QAccessible::Description), "Dark Slate Gray");
}

// One way of opening the popup. An empty defaultText means no automatic box, and chosen names the
// single element that must be marked selected.
struct PopupCase {
  const char* popup;
  const char16_t* defaultText;
  COLORREF color;
  QStringList first;  // the names of the first children
  QString chosen;
};

TEST_F(ColorPopupAccessibilityTest, ThePopupReadsItsElementsInOrderWhereTheyAreDrawnWithTheChosenOneSelected) {
  const PopupCase cases[] = {
      {"with the automatic box, at automatic", u"Automatic", CLR_DEFAULT, {"Automatic", "Black"}, "Automatic"},
      {"without it, at a cell", u"", kDarkSlateGray, {"Black", CellName(1)}, "Dark Slate Gray"},
      {"at a colour of the colour dialog", u"", 0x123456, {"Black"}, "More Colors..."},
  };
  for (const PopupCase& c : cases) {
    SCOPED_TRACE(c.popup);
    picker_->SetDefaultText(c.defaultText);
    CColorPopup* popup = Open(c.color);
    ASSERT_NE(popup, nullptr);
    QAccessibleInterface* report = PopupReport();
    ASSERT_NE(report, nullptr);
    // More Colors... is there in each case; the automatic box adds a second one.
    const int boxes = popup->Layout().Boxes().hasDefault ? 2 : 1;
    ASSERT_EQ(report->childCount(), kColorPopupColorCount + boxes);
    for (int i = 0; i < c.first.size(); ++i) EXPECT_EQ(report->child(i)->text(QAccessible::Name), c.first[i]);
    EXPECT_EQ(report->child(report->childCount() - 1)->text(QAccessible::Name), "More Colors...");

    const QImage drawn = popup->grab().toImage();
    // The automatic box takes child 0 when it exists and moves the cells on by one: with two boxes
    // cell 0 is child 1, with one box it is child 0. More Colors... comes after the last cell.
    const int firstCell = boxes - 1;
    for (int cell = 0; cell < kColorPopupColorCount; ++cell) {
      QAccessibleInterface* element = report->child(firstCell + cell);
      // Fatal on purpose: if the order is wrong here, the checks of place and colour for the
      // following cells would say nothing useful.
      ASSERT_EQ(element->text(QAccessible::Name), CellName(cell));
      EXPECT_EQ(element->role(), QAccessible::ListItem);
      EXPECT_EQ(element->parent(), report);
      EXPECT_EQ(report->indexOfChild(element), firstCell + cell);
      // The rectangle holds the cell's swatch as the popup draws it, and the bus finds the
      // cell there again.
      const QRect rect = element->rect();
      EXPECT_EQ(rect, QRect(popup->mapToGlobal(ToQRect(popup->Layout().CellRect(cell)).topLeft()),
                            ToQRect(popup->Layout().CellRect(cell)).size()));
      // Goes from the reported screen rectangle back to a pixel of the grabbed popup, so a
      // rectangle that is shifted lands on the wrong colour.
      EXPECT_EQ(FromQColor(drawn.pixelColor(popup->mapFromGlobal(rect.center()))),
                ColorPopupTable()[static_cast<std::size_t>(cell)].color)
          << CellName(cell).toStdString();
      EXPECT_EQ(report->childAt(rect.center().x(), rect.center().y()), element);
    }
    // Comparing the whole list shows that the chosen element is selected and that no other is.
    EXPECT_EQ(ChildrenWhere(*report, [](const QAccessible::State& state) { return bool(state.selected); }),
              QStringList{c.chosen});
    // The next case needs a new popup, because the default text and the opening colour are set
    // before it opens.
    QTest::keyClick(popup, Qt::Key_Escape);
    Settle();
  }
}

// The focus reported to a screen reader follows the popup's hover index: none at first, even
// though a cell is chosen, then exactly one element wherever keys or mouse take it.
TEST_F(ColorPopupAccessibilityTest, TheHoverMovedByKeysOrMouseIsTheFocusedElement) {
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  QAccessibleInterface* report = PopupReport();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->focusChild(), nullptr);
  EXPECT_EQ(FocusedChildren(*report), QStringList{});

  QTest::keyClick(popup, Qt::Key_Right);  // from no hover: More Colors...
  EXPECT_EQ(FocusedChildren(*report), QStringList{"More Colors..."});
  QTest::keyClick(popup, Qt::Key_Right);  // round to the first cell
  QTest::keyClick(popup, Qt::Key_Down);
  ASSERT_EQ(popup->HoverIndex(), kDarkSlateGrayCell);
  ASSERT_NE(report->focusChild(), nullptr);
  EXPECT_EQ(report->focusChild()->text(QAccessible::Name), "Dark Slate Gray");
  EXPECT_EQ(FocusedChildren(*report), QStringList{"Dark Slate Gray"});

  // No default text is set, so child 30 is also cell 30.
  const QRect cell = report->child(30)->rect();
  // Reports give screen coordinates while mouseMove takes the popup's own. Two points are used so
  // that the second is a real movement even if the pointer already stood at the first.
  QTest::mouseMove(popup, popup->mapFromGlobal(cell.topLeft() + QPoint(1, 1)));
  QTest::mouseMove(popup, popup->mapFromGlobal(cell.center()));
  EXPECT_EQ(report->focusChild(), report->child(30));
  EXPECT_EQ(FocusedChildren(*report), QStringList{CellName(30)});
  QTest::keyClick(popup, Qt::Key_Escape);
  Settle();
}

TEST_F(ColorPopupAccessibilityTest, PressingAnElementChoosesItAsAClickDoes) {
  // Collects each end, so the comparison below also shows that one press ends the choice only
  // once.
  std::vector<COLORREF> ended;
  QObject::connect(picker_, &CColorPicker::SelectionEnded, &page_,
                   [&ended](COLORREF color) { ended.push_back(color); });
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  QAccessibleInterface* report = PopupReport();
  ASSERT_NE(report, nullptr);
  QAccessibleInterface* indigo = ChildNamed(*report, "Indigo");
  ASSERT_NE(indigo, nullptr);
  ASSERT_NE(indigo->actionInterface(), nullptr);
  EXPECT_EQ(indigo->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  // Taken before the press, because the interface pointer dies with the popup. The id can still be
  // looked up afterwards and must then give null.
  const QAccessible::Id indigoId = QAccessible::uniqueId(indigo);
  indigo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Settle();
  EXPECT_EQ(picker_->Popup(), nullptr);
  EXPECT_EQ(ended, std::vector<COLORREF>{RGB(75, 0, 130)});
  EXPECT_EQ(PickerReport()->text(QAccessible::Description), "Indigo");
  EXPECT_EQ(PickerReport()->childCount(), 0);
  // The elements' reports went with the popup.
  EXPECT_EQ(QAccessible::accessibleInterface(indigoId), nullptr);
}

// The press starts from an element of the popup, and the page then deletes the picker while the
// choice is being reported. That the choice runs later, in Settle, keeps the element's own call
// from returning into deleted objects.
TEST_F(ColorPopupAccessibilityTest, APageMayTakeThePickerAwayWhenAPressEndsTheChoice) {
  QPointer<CColorPicker> picker = picker_;
  QObject::connect(picker_, &CColorPicker::ClosedUp, &page_, [picker] { delete picker.data(); });
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  QAccessibleInterface* report = PopupReport();
  ASSERT_NE(report, nullptr);
  // Without an automatic box the first child is the cell Black.
  QAccessibleInterface* black = report->child(0);
  black->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Settle();
  EXPECT_EQ(picker, nullptr);
}

}  // namespace
