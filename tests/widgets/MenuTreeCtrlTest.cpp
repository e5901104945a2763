/*
 * Drives CMenuTreeCtrl with simulated mouse and key events and checks the tree that results.
 * TreeWindow shows a small menu next to a label, turns node labels into viewport points and plays
 * drags from press to release. Results are compared as text outlines, in which the children stand
 * in brackets after their parent. A drag can be left unreleased, so that the highlight, the
 * picture and the cursor can be examined midway.
 */
#include "framework/ui/CMenuTreeCtrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <memory>

#include "framework/CMenuItemArray.h"
#include "framework/ui/rules/MenuTreeItems.h"
#include "tests/support/MenuItemOf.h"
#include "tests/support/MenuTreeOutline.h"

namespace {

// The tree as TreeWindow builds it, and so also the expected outline wherever a drop must change
// nothing.
const char* kSmallOutline = "Menu(A(A1 A2) B C)";

// The tree beside a label, in one window, showing Menu(A(A1 A2) B C) expanded.
class TreeWindow {
 public:
  TreeWindow() {
    auto* layout = new QHBoxLayout(&window_);
    // Created without a parent; adding the widgets to the layout of window_ hands them over to the
    // window, which deletes them.
    tree_ = new CMenuTreeCtrl;
    besideTree_ = new QLabel(QStringLiteral("beside the tree"));
    layout->addWidget(tree_);
    layout->addWidget(besideTree_);
    window_.resize(480, 320);
    CMenuTreeWidgetAccess access = tree_->Access();
    QTreeWidgetItem* root = tree_->ResetToRoot();
    for (const CMenuItem& item :
         {MenuItemOf(u"A", {MenuItemOf(u"A1"), MenuItemOf(u"A2")}), MenuItemOf(u"B"), MenuItemOf(u"C")}) {
      InsertItemTree(access, root, item);
    }
    root->setExpanded(true);
    window_.show();
    // Positions on screen and mouse events need a shown window, so each test asserts this result
    // before it goes on.
    exposed_ = QTest::qWaitForWindowExposed(&window_);
  }

  bool IsExposed() const { return exposed_; }
  CMenuTreeCtrl& Tree() { return *tree_; }
  // Goes through screen coordinates to express the label's centre in those of the viewport, where
  // it lies outside the viewport's rectangle.
  QPoint BesideTree() const {
    return tree_->viewport()->mapFromGlobal(besideTree_->mapToGlobal(besideTree_->rect().center()));
  }
  // An empty label stands for the root node.
  QTreeWidgetItem* Node(const std::string& label) {
    return label.empty() ? tree_->RootNode() : FindMenuNode(tree_->Access(), label);
  }
  // The node must be visible, with its parents open, to have a rectangle.
  QPoint CentreOf(const std::string& label) { return tree_->visualItemRect(Node(label)).center(); }
  std::string Outline(bool expansion = false) { return MenuTreeOutline(tree_->Access(), expansion); }

  // Presses on the node, moves in steps to the point of the tree's viewport and, unless told
  // otherwise, releases there.
  void Drag(const std::string& from, QPoint to, bool release = true) {
    QWidget* viewport = tree_->viewport();
    const QPoint start = CentreOf(from);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // Moves a quarter of the way each time, so step 4 lands exactly on the end point. If the start
    // and the end are the same point, the cursor stays where it is.
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(viewport, start + (to - start) * step / 4);
    if (release) Release(to);
  }
  void MoveTo(QPoint to) { QTest::mouseMove(tree_->viewport(), to); }
  void Release(QPoint at) { QTest::mouseRelease(tree_->viewport(), Qt::LeftButton, {}, at); }

 private:
  QWidget window_;
  CMenuTreeCtrl* tree_ = nullptr;
  QLabel* besideTree_ = nullptr;
  bool exposed_ = false;
};

}  // namespace

TEST(MenuTreeCtrlTest, ADropMovesTheNodeOntoTheNodeUnderTheCursor) {
  struct Case {
    const char* dragged;
    const char* target;  // "" for the root node "Menu"
    const char* outline;
  };
  // A node dropped on its own parent becomes the first child, as B on the root or A2 on A; dropped
  // on another node it becomes the last, as A2 on the root. Dropping a node on itself or on one of
  // its descendants, as A on A1, leaves the tree as it was.
  const Case cases[] = {
      {"B", "", "Menu(B A(A1 A2) C)"},   {"A2", "", "Menu(A(A1) B C A2)"}, {"B", "C", "Menu(A(A1 A2) C(B))"},
      {"A2", "A", "Menu(A(A2 A1) B C)"}, {"A", "A1", kSmallOutline},       {"B", "B", kSmallOutline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dragged) + " onto " + c.target);
    // A new window for each case, since a drop changes the tree.
    TreeWindow window;
    ASSERT_TRUE(window.IsExposed());
    window.Drag(c.dragged, window.CentreOf(c.target));
    EXPECT_EQ(window.Outline(), c.outline);
    EXPECT_FALSE(window.Tree().IsDragging());
    // Selection is checked only where the node moved. Both outlines are compared by content, not
    // by pointer.
    if (std::string(c.outline) != kSmallOutline) {
      EXPECT_EQ(window.Tree().currentItem(), window.Node(c.dragged)) << "the moved node is selected";
      EXPECT_TRUE(window.Node(c.dragged)->isSelected());
    }
  }
}

TEST(MenuTreeCtrlTest, HighlightsTheDropTargetAndShowsThePictureOfTheNodeWhileDragging) {
  TreeWindow window;
  ASSERT_TRUE(window.IsExposed());
  CMenuTreeCtrl& tree = window.Tree();
  // The button stays down, so the state during the drag can be looked at.
  window.Drag("B", window.CentreOf("C"), false);
  ASSERT_TRUE(tree.IsDragging());
  EXPECT_EQ(tree.DropTarget(), window.Node("C"));
  EXPECT_EQ(window.Node("C")->background(0), tree.palette().brush(QPalette::Highlight));
  ASSERT_NE(tree.DragPicture(), nullptr);
  EXPECT_TRUE(tree.DragPicture()->isVisible());
  // The cursor holds the picture 8 pixels in from its top left corner.
  EXPECT_EQ(tree.DragPicture()->pos(), tree.viewport()->mapToGlobal(window.CentreOf("C")) - QPoint(8, 8));
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);

  // Onto another node, the highlight follows.
  window.MoveTo(window.CentreOf("A"));
  EXPECT_EQ(tree.DropTarget(), window.Node("A"));
  // An empty brush means that the node left behind has its normal background again.
  EXPECT_EQ(window.Node("C")->background(0), QBrush());

  window.Release(window.CentreOf("A"));
  EXPECT_EQ(window.Outline(), "Menu(A(A1 A2 B) C)");
  // The release has to undo everything the drag set up: target, picture, highlight and override
  // cursor.
  EXPECT_EQ(tree.DropTarget(), nullptr);
  EXPECT_EQ(tree.DragPicture(), nullptr);
  EXPECT_EQ(window.Node("A")->background(0), QBrush());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(MenuTreeCtrlTest, OutsideTheTreeTheCursorIsTheNoEntrySignAndADropChangesNothing) {
  for (const bool besideTheTree : {true, false}) {
    SCOPED_TRACE(besideTheTree ? "beside the tree" : "off the window");
    TreeWindow window;
    ASSERT_TRUE(window.IsExposed());
    // The first point is outside the tree but within the window, the second outside both.
    const QPoint outside = besideTheTree ? window.BesideTree() : QPoint(-400, -400);
    // The drag passes over C first, so there is a drop target that leaving the tree must clear.
    window.Drag("B", window.CentreOf("C"), false);
    window.MoveTo(outside);
    ASSERT_TRUE(window.Tree().IsDragging());
    EXPECT_EQ(window.Tree().DropTarget(), nullptr) << "no node is highlighted outside the tree";
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    window.Release(outside);
    EXPECT_EQ(window.Outline(), kSmallOutline);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

TEST(MenuTreeCtrlTest, TheRootNodeIsNeitherDraggedNorCollapsed) {
  TreeWindow window;
  ASSERT_TRUE(window.IsExposed());
  CMenuTreeCtrl& tree = window.Tree();
  window.Drag("", window.CentreOf("C"), false);
  EXPECT_FALSE(tree.IsDragging());
  EXPECT_EQ(tree.DragPicture(), nullptr);
  // Ends the press begun above, even though no drag came of it.
  window.Release(window.CentreOf("C"));
  EXPECT_EQ(window.Outline(), kSmallOutline);

  tree.collapseItem(tree.RootNode());
  EXPECT_TRUE(tree.RootNode()->isExpanded());
  // The left arrow key folds the current item of a Qt tree, so the root has to be current for the
  // key to try it.
  tree.setCurrentItem(tree.RootNode());
  QTest::keyClick(&tree, Qt::Key_Left);
  EXPECT_TRUE(tree.RootNode()->isExpanded());
  // Other nodes fold as usual.
  tree.collapseItem(window.Node("A"));
  EXPECT_FALSE(window.Node("A")->isExpanded());
}

TEST(MenuTreeCtrlTest, AMovedNodeComesBackCollapsedWithItsSubtree) {
  TreeWindow window;
  ASSERT_TRUE(window.IsExposed());
  CMenuTreeWidgetAccess access = window.Tree().Access();
  // Gives A1 a child, so that the moved subtree is two levels deep and A1 has something to fold.
  InsertItemTree(access, window.Node("A1"), MenuItemOf(u"A1a"));
  window.Node("A1")->setExpanded(true);
  // Closed beforehand, so that finding C open afterwards is due to the drop.
  window.Node("C")->setExpanded(false);
  // In the outline with expansion a plus marks an open node. C gains one, while A and A1 have none
  // after the move, although A1 was opened above.
  window.Drag("A", window.CentreOf("C"));
  // The new parent opens to show the moved node, which is selected.
  EXPECT_EQ(window.Outline(true), "Menu+(B C+(A(A1(A1a) A2)))");
}
