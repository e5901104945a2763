/*
 * Checks that a dialog with a table of resize rules lays out its controls again when its size
 * changes. ShownDialog shows a small dialog and notes the opening rectangles; each test then
 * changes the window's size or state and compares the live rectangles with those notes. Expected
 * positions are the opening ones plus the growth in pixels, so nothing depends on how dialog units
 * become pixels.
 */
#include <gtest/gtest.h>

#include <QSizeGrip>
#include <QTest>
#include <QTreeWidget>
#include <map>

#include "framework/ui/CDialogResize.h"

namespace {

constexpr int IDC_LIST = 1006;
constexpr int IDC_NOTE = 1007;

constexpr CControlTemplate kControls[] = {
    {CControlKind::kTreeView, u"", IDC_LIST, 7, 7, 186, 100, 0, {}, u"Pages"},
    {CControlKind::kEdit, u"", IDC_NOTE, 7, 113, 100, 12},
    {CControlKind::kPushButton, u"OK", IDOK, 89, 133, 50, 14, kControlDefault},
    {CControlKind::kPushButton, u"Cancel", IDCANCEL, 143, 133, 50, 14},
};
constexpr CDialogTemplate kTemplate(u"Resizable", 200, 154, 0, kControls);

// Size flags let a control take up the dialog's growth, move flags shift it by that growth.
// Neither the closing row {-1, 0} nor the unknown 4711 may add a layout entry.
constexpr CResizeDeclaration kResizeMap[] = {
    {IDC_LIST, kResizeSizeX | kResizeSizeY},
    {IDC_NOTE, kResizeSizeX | kResizeMoveY},
    {4711, kResizeMoveX},  // declared, but the dialog has no such control
    {IDOK, kResizeMoveX | kResizeMoveY},
    {IDCANCEL, kResizeMoveX | kResizeMoveY},
    {-1, 0},
};

class CResizableDialog : public CDialogResize {
 public:
  CResizableDialog() : CDialogResize(kTemplate) {}

 protected:
  std::span<const CResizeDeclaration> GetDlgResizeMap() const override { return kResizeMap; }
  BOOL OnInitDialog() override {
    CDialogResize::OnInitDialog();
    InitResize(TRUE, TRUE, WS_CLIPCHILDREN | WS_THICKFRAME);
    return TRUE;
  }
};

struct ShownDialog {
  ShownDialog() {
    dialog.show();
    initialSize = dialog.size();
    for (int id : {IDC_LIST, IDC_NOTE, IDOK, IDCANCEL}) initial[id] = dialog.GetDlgItem(id)->geometry();
    initialGrip = dialog.SizeGrip()->geometry();
  }
  QRect Now(int id) const { return dialog.GetDlgItem(id)->geometry(); }
  void ExpectInitialLayout(const char* when) const {
    for (const auto& [id, rect] : initial) EXPECT_EQ(Now(id), rect) << when << " " << id;
    EXPECT_EQ(dialog.SizeGrip()->geometry(), initialGrip) << when;
  }

  CResizableDialog dialog;
  QSize initialSize;
  // Look up only the four ids noted by the constructor: operator[] would insert an empty rectangle
  // for another, and ExpectInitialLayout would then go looking for that control.
  std::map<int, QRect> initial;
  QRect initialGrip;
};

}  // namespace

TEST(DialogResizeTest, EnlargingGrowsAndMovesTheDeclaredControlsAndKeepsTheGripInTheCorner) {
  ShownDialog shown;
  EXPECT_TRUE((shown.dialog.GetStyle() & WS_THICKFRAME) != 0);
  ASSERT_NE(shown.dialog.SizeGrip(), nullptr);
  EXPECT_TRUE(shown.dialog.SizeGrip()->isVisible());
  // QRect::bottomRight() is the last pixel inside the rectangle, hence width - 1 and height - 1.
  EXPECT_EQ(shown.initialGrip.bottomRight(), QPoint(shown.initialSize.width() - 1, shown.initialSize.height() - 1));
  EXPECT_EQ(shown.dialog.ResizeLayout().Entries().size(), 5u);  // the grip and four controls

  shown.dialog.resize(shown.initialSize + QSize(100, 50));
  EXPECT_EQ(shown.Now(IDC_LIST), shown.initial[IDC_LIST].adjusted(0, 0, 100, 50));
  // Top and bottom both go down by 50 while only the right edge moves by 100, so the note keeps
  // its height, moves down and widens.
  EXPECT_EQ(shown.Now(IDC_NOTE), shown.initial[IDC_NOTE].adjusted(0, 50, 100, 50));
  EXPECT_EQ(shown.Now(IDOK), shown.initial[IDOK].translated(100, 50));
  EXPECT_EQ(shown.Now(IDCANCEL), shown.initial[IDCANCEL].translated(100, 50));
  EXPECT_EQ(shown.dialog.SizeGrip()->geometry(), shown.initialGrip.translated(100, 50));

  shown.dialog.resize(shown.initialSize);
  shown.ExpectInitialLayout("back to the opening size");
}

TEST(DialogResizeTest, TheDialogCannotBeMadeSmallerThanItOpened) {
  ShownDialog shown;
  EXPECT_EQ(shown.dialog.minimumSize(), shown.initialSize);
  shown.dialog.resize(shown.initialSize - QSize(50, 30));
  EXPECT_EQ(shown.dialog.size(), shown.initialSize);
  shown.ExpectInitialLayout("after an attempt to shrink it");
}

TEST(DialogResizeTest, MaximisingHidesTheGripAndRestoringShowsItWithTheOpeningLayout) {
  ShownDialog shown;
  shown.dialog.showMaximized();
  QTest::qWait(1);
  ASSERT_TRUE(shown.dialog.isMaximized());
  EXPECT_FALSE(shown.dialog.SizeGrip()->isVisible());
  // The growth depends on the screen, so it is measured instead of written down as a number.
  const QSize grown = shown.dialog.size() - shown.initialSize;
  EXPECT_EQ(shown.Now(IDOK), shown.initial[IDOK].translated(grown.width(), grown.height()));

  shown.dialog.showNormal();
  QTest::qWait(1);
  EXPECT_FALSE(shown.dialog.isMaximized());
  EXPECT_TRUE(shown.dialog.SizeGrip()->isVisible());
  EXPECT_EQ(shown.dialog.size(), shown.initialSize);
  shown.ExpectInitialLayout("restored from maximised");

  shown.dialog.showMinimized();
  QTest::qWait(1);
  shown.dialog.showNormal();
  QTest::qWait(1);
  EXPECT_TRUE(shown.dialog.SizeGrip()->isVisible());
  shown.ExpectInitialLayout("restored from minimised");
}
