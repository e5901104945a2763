// The colour picker and its palette popup as a user meets them: clicks, hovers and keys on
// the real widgets, the signals the page receives, and the colour the button shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/CColorPicker.h"
#include "framework/ui/CColorPopup.h"
#include "framework/ui/ColorPickerExchange.h"
#include "framework/ui/SystemColors.h"
#include "framework/ui/rules/ColorPopupElement.h"
#include "framework/ui/rules/ColorPopupTable.h"
#include "platform/qt/QtConversions.h"
#include "tests/widgets/OpenColorPopup.h"
#include "tests/widgets/ScopedApplicationStyle.h"
#include "tests/widgets/ScopedScreenDpi.h"

namespace {

// A COLORREF holds blue in its high byte and red in its low one, so 0x800000 is blue 128 with no
// green or red.
constexpr COLORREF kNavy = 0x800000;

// One signal as the page received it: the short name given to it in SetUp and the colour it
// carried. Whole sequences are compared, so a test fixes both the order and the number of signals.
struct Notification {
  std::string what;
  COLORREF color;

  // Needed for comparing a whole vector of notifications with one EXPECT_EQ.
  friend bool operator==(const Notification&, const Notification&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Notification. A failed comparison then prints, for example, change(800000) instead of raw bytes.
void PrintTo(const Notification& notification, std::ostream* out) {
  *out << notification.what << "(" << std::hex << notification.color << ")";
}

QPoint CentreOf(const RECT& rect) { return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }

// The index must be a cell of the table; the codes of the custom and automatic boxes are not cells
// and have no entry here.
COLORREF CellColor(int index) { return ColorPopupTable()[static_cast<std::size_t>(index)].color; }

// Renders the picker through its own painting and reads the middle pixel of the swatch, away from
// the swatch's edges. Widget coordinates index the image directly, which holds at a device pixel
// ratio of 1.
COLORREF SwatchColor(CColorPicker& picker) {
  const QImage image = picker.grab().toImage();
  const RECT swatch = picker.Geometry().SwatchRect(RECT{0, 0, picker.width(), picker.height()});
  return FromQColor(image.pixelColor(CentreOf(swatch)));
}

// The conversion to RGB32 matters: QImage compares unequal when formats differ, and ArrowReference
// ends in the same format.
QImage ArrowPixels(CColorPicker& picker) {
  return picker.grab()
      .toImage()
      .copy(ToQRect(picker.Geometry().ArrowRect(picker.width())))
      .convertToFormat(QImage::Format_RGB32);
}

// An image of the picker's arrow rectangle on the page's background, painted by draw.
template <typename Draw>
QImage ArrowReference(CColorPicker& picker, Draw draw) {
  const QRect arrow = ToQRect(picker.Geometry().ArrowRect(picker.width()));
  QImage image(arrow.size(), QImage::Format_ARGB32_Premultiplied);
  // The drawn arrow may leave pixels transparent; these must show the page's colour, as they do in
  // the picker.
  image.fill(picker.window()->palette().color(QPalette::Window));
  QPainter painter(&image);
  // Lets draw work in the picker's own coordinates: the arrow rectangle's top left corner lands on
  // pixel (0, 0) of the image.
  painter.translate(-arrow.topLeft());
  draw(painter, arrow);
  // The painter has to let go of the image before the image is converted and returned.
  painter.end();
  return image.convertToFormat(QImage::Format_RGB32);
}

// The style's own down arrow of a vertical scroll bar.
QImage ClassicScrollArrow(CColorPicker& picker) {
  return ArrowReference(picker, [&](QPainter& painter, const QRect& arrow) {
    QStyleOptionSlider option;
    option.initFrom(&picker);
    // initFrom copies the picker's present state; focus or a pointer resting on it could otherwise
    // change the reference picture.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = arrow;
    option.orientation = Qt::Vertical;
    // With the minimum left at 0 this gives the bar a range to scroll, so that a style has no
    // cause to draw the arrow as that of an empty bar.
    option.maximum = 1;
    option.subControls = QStyle::SC_ScrollBarAddLine;
    picker.style()->drawControl(QStyle::CE_ScrollBarAddLine, &option, &painter, &picker);
  });
}

// The combo box's drop-down button in the state, as the theme draws it.
QImage ThemedComboArrow(CColorPicker& picker, int state) {
  // The arrow argument goes unused because the painter is already shifted: the theme is given the
  // rectangle in the picker's coordinates.
  return ArrowReference(picker, [&](QPainter& painter, const QRect&) {
    ThemeAccess theme;
    EXPECT_NE(theme.OpenThemeData(picker.window(), u"COMBOBOX"), nullptr);
    EXPECT_EQ(theme.DrawThemeBackground(painter, CP_DROPDOWNBUTTON, state, picker.Geometry().ArrowRect(picker.width()),
                                        nullptr),
              S_OK);
  });
}

// A page holding one picker, and everything the picker tells it.
class ColorPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_.setGeometry(40, 40, 300, 120);
    picker_ = new CColorPicker(&page_);
    picker_->setGeometry(20, 20, 80, 30);
    // The braced list deduces a single pair type, so a signal added here must have the same
    // signature as the others, taking one COLORREF.
    for (const auto& [signal, name] :
         {std::pair{&CColorPicker::SelectionChanged, "change"}, std::pair{&CColorPicker::DroppedDown, "drop-down"},
          std::pair{&CColorPicker::ClosedUp, "close-up"}, std::pair{&CColorPicker::SelectionEnded, "end"},
          std::pair{&CColorPicker::SelectionCancelled, "cancel"}}) {
      // The picker is also the context object, so the connection ends with it. The lambda owns a
      // copy of the name, as it outlives the loop, and writes to the fixture's log, which can
      // still be read after a test has deleted the picker.
      QObject::connect(picker_, signal, picker_, [this, what = std::string(name)](COLORREF color) {
        log_.push_back({what, color});
      });
    }
    page_.show();
    // Clicks and grabs need a window that is really on screen; a failure here is fatal, and
    // GoogleTest then skips the test body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page_));
  }

  CColorPopup* Open(COLORREF color) { return OpenColorPopup(*picker_, color); }

  // Two points of the element, so that the pointer moves even when it already stood on one.
  static void MoveTo(CColorPopup& popup, int element) {
    const RECT rect = popup.Layout().ElementRect(element);
    QTest::mouseMove(&popup, QPoint(rect.left + 1, rect.top + 1));
    QTest::mouseMove(&popup, CentreOf(rect));
  }

  // Lets the popup's deferred deletion run.
  static void Settle() {
    // processEvents alone does not run deferred deletions when no event loop is active, so they
    // are sent by name. Without this a closed popup would still exist when a test checks that it
    // is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  QWidget page_;
  // Owned by page_ as its child. A test may delete it earlier, since a deleted child leaves its
  // parent's list, but must not use this pointer afterwards.
  CColorPicker* picker_ = nullptr;
  std::vector<Notification> log_;
};

// Opening sends one drop-down and nothing else: marking the cell of the current colour as chosen
// is not a hover, so no change is reported.
TEST_F(ColorPickerTest, AClickOpensThePopupBelowThePickerAtItsColour) {
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(picker_->IsActive());
  EXPECT_EQ(popup->geometry().topLeft(), picker_->mapToGlobal(QPoint(0, picker_->height())));
  EXPECT_EQ(popup->InitialColor(), kDarkSlateGray);
  EXPECT_EQ(popup->ChosenIndex(), kDarkSlateGrayCell);
  EXPECT_EQ(popup->HoverIndex(), kColorPopupNoElement);
  EXPECT_EQ(log_, (std::vector<Notification>{{"drop-down", kDarkSlateGray}}));
  EXPECT_EQ(popup->accessibleName(), "Colors");
}

TEST_F(ColorPickerTest, HoveringReportsEachNewCellAndAReleaseInsideEndsWithIt) {
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  MoveTo(*popup, 3);
  MoveTo(*popup, 3);  // the same cell again: no new report
  MoveTo(*popup, 20);
  EXPECT_EQ(popup->HoverIndex(), 20);
  EXPECT_EQ(popup->accessibleDescription(), QString::fromUtf16(ColorPopupTable()[20].name));
  // No press comes before this: a release over a cell is enough to choose it.
  QTest::mouseRelease(popup, Qt::LeftButton, {}, CentreOf(popup->Layout().CellRect(20)));
  Settle();
  EXPECT_EQ(picker_->Popup(), nullptr);
  EXPECT_FALSE(picker_->IsActive());
  EXPECT_EQ(picker_->GetColor(), CellColor(20));
  // The full log is compared, so a second report for cell 3 would fail, and so would an end sent
  // before the close-up.
  EXPECT_EQ(log_, (std::vector<Notification>{{"drop-down", kDarkSlateGray},
                                             {"change", CellColor(3)},
                                             {"change", CellColor(20)},
                                             {"close-up", CellColor(20)},
                                             {"end", CellColor(20)}}));
}

// Traces the keys through a grid 14 cells wide: Down from no hover reaches the custom box, Right
// wraps to cell 0, Down goes to 14 and Right to 15. Each step moves the hover as the mouse would,
// and Return takes the cell it stands on.
TEST_F(ColorPickerTest, ArrowKeysMoveTheHoverAndEnterEndsWithTheColourUnderIt) {
  CColorPopup* popup = Open(kNavy);
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup, Qt::Key_Down);  // from no hover: the custom box
  EXPECT_EQ(popup->HoverIndex(), kColorPopupCustomBox);
  QTest::keyClick(popup, Qt::Key_Right);  // round to the first cell
  QTest::keyClick(popup, Qt::Key_Down);
  QTest::keyClick(popup, Qt::Key_Right);
  EXPECT_EQ(popup->HoverIndex(), 15);
  EXPECT_EQ(log_.back(), (Notification{"change", CellColor(15)}));
  QTest::keyClick(popup, Qt::Key_Return);
  Settle();
  EXPECT_EQ(picker_->Popup(), nullptr);
  EXPECT_EQ(picker_->GetColor(), CellColor(15));
  EXPECT_EQ(log_.back(), (Notification{"end", CellColor(15)}));
}

TEST_F(ColorPickerTest, EveryWayOfCancellingReportsTheOpeningColourEvenAfterHoveringOthers) {
  struct Way {
    const char* name;
    std::function<void(CColorPopup&)> cancel;
  };
  // The ways reach the popup by different paths: a key, a press and release at a point left of and
  // above the popup, the application's state signal emitted by hand, and a plain close() from
  // outside. All must end in the same two reports.
  const Way ways[] = {
      {"Escape", [](CColorPopup& popup) { QTest::keyClick(&popup, Qt::Key_Escape); }},
      {"a click outside",
       [](CColorPopup& popup) {
         // The press outside is held for the release, which decides.
         QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(-10, -10));
         EXPECT_TRUE(popup.isVisible());
         QTest::mouseRelease(&popup, Qt::LeftButton, {}, QPoint(-10, -10));
       }},
      {"leaving the application", [](CColorPopup&) { emit qApp->applicationStateChanged(Qt::ApplicationInactive); }},
      {"the desktop closing the popup", [](CColorPopup& popup) { popup.close(); }},
  };
  // Tracking makes the button follow the hover, so cancelling has something to undo; without it
  // the check for the opening colour would pass even if nothing were restored.
  picker_->SetTrackSelection(TRUE);
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // One picker serves all the ways, so reports of the previous round must not be mistaken for
    // this one's.
    log_.clear();
    CColorPopup* popup = Open(kDarkSlateGray);
    ASSERT_NE(popup, nullptr);
    MoveTo(*popup, 30);
    EXPECT_EQ(picker_->GetColor(), CellColor(30));  // tracked on the button
    // From cell 30 to 29: a hover moved by key is tracked in the same way as one moved by the
    // mouse.
    QTest::keyClick(popup, Qt::Key_Left);
    EXPECT_EQ(picker_->GetColor(), CellColor(29));
    way.cancel(*popup);
    Settle();
    EXPECT_EQ(picker_->Popup(), nullptr);
    EXPECT_FALSE(picker_->IsActive());
    EXPECT_EQ(picker_->GetColor(), kDarkSlateGray);
    // Guards the index below: size() is unsigned, and subtracting 2 from a shorter log would wrap
    // round to a huge index.
    ASSERT_GE(log_.size(), 2u);
    EXPECT_EQ(log_[log_.size() - 2], (Notification{"close-up", kDarkSlateGray}));
    EXPECT_EQ(log_.back(), (Notification{"cancel", kDarkSlateGray}));
  }
}

// Tracking governs the button only. The change for cell 30 is still reported while GetColor keeps
// the old colour, and the button takes the new one when Space ends the choice.
TEST_F(ColorPickerTest, WithoutTrackSelectionTheButtonKeepsItsColourWhileHovering) {
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  MoveTo(*popup, 30);
  EXPECT_EQ(picker_->GetColor(), kDarkSlateGray);
  EXPECT_EQ(log_.back(), (Notification{"change", CellColor(30)}));
  QTest::keyClick(popup, Qt::Key_Space);
  Settle();
  EXPECT_EQ(picker_->GetColor(), CellColor(30));
}

// A colour missing from the table makes the custom box the chosen element, and hovering that box
// reports the opening colour again. Releasing on it does not end the choice: the popup stays the
// picker's popup until the dialog is answered, and accepting sends the dialog's colour as the end.
TEST_F(ColorPickerTest, MoreColorsOpensTheColourDialogAtTheOpeningColourAndTakesItsChoice) {
  const COLORREF notInTable = 0x123456;
  CColorPopup* popup = Open(notInTable);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ChosenIndex(), kColorPopupCustomBox);
  MoveTo(*popup, kColorPopupCustomBox);
  EXPECT_EQ(log_.back(), (Notification{"change", notInTable}));
  QTest::mouseRelease(popup, Qt::LeftButton, {}, CentreOf(popup->Layout().CustomBox()));
  QColorDialog* dialog = popup->ColorDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(popup->IsDialogOpen());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(FromQColor(dialog->currentColor()), notInTable);
  EXPECT_EQ(picker_->Popup(), popup);  // nothing reported while the dialog is open
  EXPECT_EQ(log_.back(), (Notification{"change", notInTable}));

  dialog->setCurrentColor(ToQColor(0x00FF7F));
  dialog->accept();
  Settle();
  EXPECT_EQ(picker_->Popup(), nullptr);
  EXPECT_EQ(picker_->GetColor(), 0x00FF7Fu);
  EXPECT_EQ(log_.back(), (Notification{"end", 0x00FF7F}));
}

TEST_F(ColorPickerTest, CancellingTheColourDialogCancelsWithTheOpeningColour) {
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  MoveTo(*popup, 40);
  QTest::keyClick(popup, Qt::Key_Down);  // Fuchsia is in row 2: down to row 3, ...
  // The press above went from row 2 to row 3. This gives one press for each row from 3 to the
  // last, and the final one leaves the grid for the custom box.
  for (int row = 3; row < kColorPopupRows; ++row) QTest::keyClick(popup, Qt::Key_Down);
  EXPECT_EQ(popup->HoverIndex(), kColorPopupCustomBox);
  QTest::keyClick(popup, Qt::Key_Return);
  QColorDialog* dialog = popup->ColorDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(FromQColor(dialog->currentColor()), kDarkSlateGray);
  // Changes the dialog's colour before rejecting it, to show that a colour merely tried out there
  // does not reach the picker.
  dialog->setCurrentColor(ToQColor(0x00FF7F));
  dialog->reject();
  Settle();
  EXPECT_EQ(picker_->Popup(), nullptr);
  EXPECT_EQ(picker_->GetColor(), kDarkSlateGray);
  EXPECT_EQ(log_.back(), (Notification{"cancel", kDarkSlateGray}));
}

TEST_F(ColorPickerTest, TheAutomaticBoxReportsTheDefaultColourAndIsChosenForIt) {
  // The automatic box exists only when it has a text. CLR_DEFAULT then passes through as it is, in
  // the reports and in GetColor, and is not turned into an actual colour.
  picker_->SetDefaultText(u"Automatic");
  CColorPopup* popup = Open(CLR_DEFAULT);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ChosenIndex(), kColorPopupDefaultBox);
  MoveTo(*popup, 0);
  // The automatic box comes just before the first cell in key order, so Left from cell 0 reaches
  // it.
  QTest::keyClick(popup, Qt::Key_Left);
  EXPECT_EQ(popup->HoverIndex(), kColorPopupDefaultBox);
  EXPECT_EQ(log_.back(), (Notification{"change", CLR_DEFAULT}));
  QTest::keyClick(popup, Qt::Key_Enter);
  Settle();
  EXPECT_EQ(picker_->GetColor(), CLR_DEFAULT);
  EXPECT_EQ(log_.back(), (Notification{"end", CLR_DEFAULT}));
}

TEST_F(ColorPickerTest, APageMayTakeThePickerAwayWhenTheChoiceEnds) {
  QPointer<CColorPicker> picker = picker_;
  // Deletes the picker in the middle of its own notifications, so the code that sends them has to
  // check that the picker still exists after each signal. SetUp connected the log first, and slots
  // run in the order of connection, so the close-up is recorded before the deletion.
  QObject::connect(picker_, &CColorPicker::ClosedUp, &page_, [picker] { delete picker.data(); });
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  MoveTo(*popup, 9);
  QTest::keyClick(popup, Qt::Key_Return);
  Settle();
  EXPECT_EQ(picker, nullptr);
  // The last entry is the close-up: a deleted picker must send no end after it.
  EXPECT_EQ(log_.back(), (Notification{"close-up", CellColor(9)}));
}

TEST_F(ColorPickerTest, ThePopupGoesWithItsPickerEvenWithTheColourDialogOpen) {
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup, Qt::Key_Up);  // no hover: up to the custom box
  QTest::keyClick(popup, Qt::Key_Space);
  // Guarded pointers turn null when their objects die, which lets the test see the deletion
  // without touching freed memory.
  QPointer<QColorDialog> dialog = popup->ColorDialog();
  ASSERT_NE(dialog, nullptr);
  QPointer<CColorPopup> open = popup;
  delete picker_;
  picker_ = nullptr;
  Settle();
  EXPECT_EQ(open, nullptr);
  EXPECT_EQ(dialog, nullptr);
}

TEST_F(ColorPickerTest, EachCellShowsItsNameAsATooltip) {
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  for (const int cell : {0, kDarkSlateGrayCell, 139}) {
    const QPoint at = CentreOf(popup->Layout().CellRect(cell));
    // Sent straight to the popup, so the test does not have to wait for the tooltip delay. The
    // event needs the point in both the popup's and the screen's coordinates.
    QHelpEvent help(QEvent::ToolTip, at, popup->mapToGlobal(at));
    QApplication::sendEvent(popup, &help);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf16(ColorPopupTable()[static_cast<std::size_t>(cell)].name));
  }
  QTest::keyClick(popup, Qt::Key_Escape);
  Settle();
}

TEST_F(ColorPickerTest, NearTheBottomOfTheScreenThePopupOpensAboveThePicker) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Leaves fewer than 100 pixels below the picker's top, too little for the popup, so it has to
  // open upwards.
  page_.move(screen.left() + 10, screen.bottom() - 100);
  QApplication::processEvents();
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  const QPoint pickerTop = picker_->mapToGlobal(QPoint(0, 0));
  // QRect::bottom() is the last row inside the rectangle, so one more gives the edge that must
  // touch the picker's top.
  EXPECT_EQ(popup->geometry().bottom() + 1, pickerTop.y());
  EXPECT_EQ(popup->geometry().left(), pickerTop.x());
  QTest::keyClick(popup, Qt::Key_Escape);
  Settle();
}

TEST_F(ColorPickerTest, TheCellsGrowWithTheScreenDensity) {
  const ScopedScreenDpi dpi(120);
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  // 18 pixels at 96 per inch become 18 * 120 / 96 = 22.5 at 120, rounded up to 23.
  EXPECT_EQ(popup->Layout().Metrics().cellSize, 23);
  QTest::keyClick(popup, Qt::Key_Escape);
  Settle();
  // Varneth's pickers keep the sizes of 96 pixels per inch.
  CColorPicker fixed(&page_, ColorPopupScaling::None);
  // A child added to a page already on screen stays hidden until it is shown itself.
  fixed.show();
  QTest::mouseClick(&fixed, Qt::LeftButton);
  ASSERT_NE(fixed.Popup(), nullptr);
  EXPECT_EQ(fixed.Popup()->Layout().Metrics().cellSize, 18);
  QTest::keyClick(fixed.Popup(), Qt::Key_Escape);
  Settle();
}

// The picker overrides the size it is given but not the position: a height of 50 falls back to its
// own height, and a width of 5 is raised to the minimum, while 80 is wide enough to be kept.
TEST_F(ColorPickerTest, KeepsItsPlaceAndTheArrowsHeightWhereverATemplatePutsIt) {
  const ColorPickerGeometry geometry = picker_->Geometry();
  picker_->setGeometry(20, 20, 80, 50);
  EXPECT_EQ(picker_->geometry(), QRect(20, 20, 80, geometry.Height()));
  picker_->setGeometry(30, 25, 5, 5);
  EXPECT_EQ(picker_->geometry(), QRect(30, 25, geometry.MinimumWidth(), geometry.Height()));
}

TEST_F(ColorPickerTest, TheSwatchShowsTheBackgroundColourOrTheButtonFaceWhenAutomaticOrDisabled) {
  const COLORREF buttonFace = GetSysColor(*picker_, SystemColor::ButtonFace);
  picker_->SetColor(kNavy);
  EXPECT_EQ(SwatchColor(*picker_), kNavy);
  picker_->SetColor(CLR_DEFAULT);
  EXPECT_EQ(SwatchColor(*picker_), buttonFace);
  picker_->SetColor(kDarkSlateGray);
  picker_->setEnabled(false);
  EXPECT_EQ(SwatchColor(*picker_), buttonFace);
  picker_->setEnabled(true);
  // In text mode the swatch still shows the background colour.
  picker_->SetSelectionMode(CColorPicker::kTextColorMode);
  // In this mode SetColor changes the text colour, so the swatch must stay at the Dark Slate Gray
  // set earlier as background.
  picker_->SetColor(kNavy);
  EXPECT_EQ(SwatchColor(*picker_), kDarkSlateGray);
  const QImage image = picker_->grab().toImage();
  EXPECT_EQ(FromQColor(image.pixelColor(0, 0)), GetSysColor(*picker_, SystemColor::Shadow));
}

TEST_F(ColorPickerTest, TheArrowIsTheClassicScrollArrowUnderTheClassicStyleAndTheComboArrowOtherwise) {
  {
    const ScopedApplicationStyle classic("windows");
    // Clears any style set on the picker itself, so that it follows the application's style.
    picker_->setStyle(nullptr);
    EXPECT_EQ(ArrowPixels(*picker_), ClassicScrollArrow(*picker_));
  }
  const ScopedApplicationStyle themed("fusion");
  const QImage normal = ArrowPixels(*picker_);
  EXPECT_EQ(normal, ThemedComboArrow(*picker_, CBXS_NORMAL));
  // Proves that the two states look different under this theme; otherwise the pressed check below
  // could pass without any change in the arrow.
  EXPECT_NE(normal, ThemedComboArrow(*picker_, CBXS_PRESSED));
  CColorPopup* popup = Open(kDarkSlateGray);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ArrowPixels(*picker_), ThemedComboArrow(*picker_, CBXS_PRESSED));  // while the popup is open
  QTest::keyClick(popup, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(ArrowPixels(*picker_), normal);
}

TEST_F(ColorPickerTest, DescribesItsColourByNameToAssistiveTools) {
  picker_->SetColor(kDarkSlateGray);
  EXPECT_EQ(picker_->accessibleDescription(), "Dark Slate Gray");
  picker_->SetColor(0x123456);
  // The name is written red first, while the COLORREF has red in its low byte: 0x123456 is red 56,
  // green 34, blue 12. A colour outside the table has no name and is read out this way.
  EXPECT_EQ(picker_->accessibleDescription(), "#563412");
}

// The picker keeps two colours, and the mode only selects which of them SetColor and GetColor work
// on. Switching back therefore finds the background colour untouched.
TEST_F(ColorPickerTest, TheSelectionModeChoosesWhichColourThePickerEdits) {
  picker_->SetBkColor(kNavy);
  picker_->SetSelectionMode(CColorPicker::kTextColorMode);
  picker_->SetColor(kDarkSlateGray);
  EXPECT_EQ(picker_->GetTextColor(), kDarkSlateGray);
  EXPECT_EQ(picker_->GetBkColor(), kNavy);
  EXPECT_EQ(picker_->GetColor(), kDarkSlateGray);
  picker_->SetSelectionMode(CColorPicker::kBackgroundColorMode);
  EXPECT_EQ(picker_->GetColor(), kNavy);
}

}  // namespace
