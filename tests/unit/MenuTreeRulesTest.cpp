#include <gtest/gtest.h>

#include <string>

#include "PlainMenuTree.h"
#include "framework/ui/rules/MenuTreeButtons.h"
#include "framework/ui/rules/MenuTreeItems.h"
#include "framework/ui/rules/MenuTreeMoves.h"
#include "tests/support/MenuItemOf.h"

namespace {

using Node = PlainMenuTree::Node;
using Place = CMenuTreePlace<Node>;

// Menu(A(A1 A2) B C), every node expanded.
// An item linking to the page named after it, so that a test sees the texts travel.
CMenuItem Linked(const char16_t* caption, std::initializer_list<CMenuItem> children = {}) {
  CMenuItem item = MenuItemOf(caption, children);
  // The caption "A1" gives "./A1.html". The move test rebuilds this text from the label, so both
  // must keep the same form.
  item.m_strURL = CString(u"./") + caption + u".html";
  return item;
}

// Gives the top level a first, a middle and a last node, and puts a first and a last child under
// A, the only node with children. Each call builds a new array.
CMenuItemArray SmallMenu() { return {Linked(u"A", {Linked(u"A1"), Linked(u"A2")}), Linked(u"B"), Linked(u"C")}; }

// Must stay in step with SmallMenu(), because the cases where nothing moves compare against it.
const char* kSmallOutline = "Menu(A(A1 A2) B C)";

}  // namespace

TEST(MenuTreeRulesTest, OffersTheFirstItemTextNoNodeHasIgnoringCaseAndDepth) {
  EXPECT_EQ(MakeUniqueItemText(PlainMenuTree()), u"Item1");
  EXPECT_EQ(MakeUniqueItemText(PlainMenuTree({MenuItemOf(u"Item2")})), u"Item1");
  EXPECT_EQ(MakeUniqueItemText(
                PlainMenuTree({MenuItemOf(u"Item1"), MenuItemOf(u"X", {MenuItemOf(u"Y", {MenuItemOf(u"item2")})})})),
            u"Item3");
  EXPECT_EQ(MakeUniqueItemText(PlainMenuTree({MenuItemOf(u"ITEM1 "), MenuItemOf(u"Menu")})), u"Item1")
      << "whole labels only";
}

TEST(MenuTreeRulesTest, MoveCommandsMoveTheNodeWithItsSubtreeCollapsed) {
  struct Case {
    const char* node;
    MenuTreeMove move;
    const char* outline;  // nullptr: nothing moves
  };
  // Promote puts the node right after its former parent, so A2 lands between A and B. Demote makes
  // it the last child of the sibling before it, so B follows A2 under A. A and A1 have no sibling
  // before them and cannot be demoted.
  const Case cases[] = {
      {"B", MenuTreeMove::Up, "Menu(B A(A1 A2) C)"},
      {"C", MenuTreeMove::Up, "Menu(A(A1 A2) C B)"},
      {"A2", MenuTreeMove::Up, "Menu(A(A2 A1) B C)"},
      {"A", MenuTreeMove::Up, nullptr},
      {"A", MenuTreeMove::Down, "Menu(B A(A1 A2) C)"},
      {"B", MenuTreeMove::Down, "Menu(A(A1 A2) C B)"},
      {"C", MenuTreeMove::Down, nullptr},
      {"A2", MenuTreeMove::Promote, "Menu(A(A1) A2 B C)"},
      {"A1", MenuTreeMove::Promote, "Menu(A(A2) A1 B C)"},
      {"B", MenuTreeMove::Promote, nullptr},
      {"B", MenuTreeMove::Demote, "Menu(A(A1 A2 B) C)"},
      {"A2", MenuTreeMove::Demote, "Menu(A(A1(A2)) B C)"},
      {"A", MenuTreeMove::Demote, nullptr},
      {"A1", MenuTreeMove::Demote, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.node) + " " + std::to_string(static_cast<int>(c.move)));
    PlainMenuTree tree(SmallMenu());
    const Node node = tree.At(c.node);
    const Node moved = MoveTreeNode(tree, node, c.move);
    if (!c.outline) {
      EXPECT_EQ(moved, nullptr);
      EXPECT_EQ(tree.Outline(), kSmallOutline);
      // A refused move must not collapse the node either.
      EXPECT_TRUE(tree.IsExpanded(node));
      continue;
    }
    // Stops the whole test, since the checks below read through the returned node.
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(tree.Outline(), c.outline);
    EXPECT_EQ(tree.Label(moved), CString::FromUtf8(c.node));
    EXPECT_FALSE(tree.IsExpanded(moved));
    // The collapse reaches the children too, not just the node that moved.
    for (int i = 0; i < tree.ChildCount(moved); ++i) EXPECT_FALSE(tree.IsExpanded(tree.Child(moved, i)));
    // The texts travel with the node.
    EXPECT_EQ(tree.Item(moved).m_strURL, CString(u"./") + CString::FromUtf8(c.node) + u".html");
  }
}

TEST(MenuTreeRulesTest, TheRootNodeNeverMoves) {
  PlainMenuTree tree(SmallMenu());
  for (const MenuTreeMove move : {MenuTreeMove::Up, MenuTreeMove::Down, MenuTreeMove::Promote, MenuTreeMove::Demote}) {
    EXPECT_EQ(MoveTreeNode(tree, tree.Root(), move), nullptr);
    EXPECT_EQ(MoveTreeNode(tree, nullptr, move), nullptr);
  }
  // Dropping the root onto one of its own descendants is refused like the move commands.
  EXPECT_EQ(DropTreeNode(tree, tree.Root(), tree.At("B"), true), nullptr);
  EXPECT_EQ(tree.Outline(), kSmallOutline);
}

TEST(MenuTreeRulesTest, ADropMakesTheNodeTheTargetsLastChildOrFirstUnderItsOwnParent) {
  struct Case {
    const char* dragged;
    const char* target;  // "" for the root node, nullptr for empty space
    bool overTree;
    const char* outline;  // nullptr: nothing moves
  };
  // B and C already belong to the root, so a drop there makes them first. A2 belongs to A, so the
  // same drop appends it after C. A cannot go onto itself or onto A1, which is inside its own
  // subtree.
  const Case cases[] = {
      {"B", "", true, "Menu(B A(A1 A2) C)"},
      {"C", "", true, "Menu(C A(A1 A2) B)"},
      {"A2", "", true, "Menu(A(A1) B C A2)"},
      {"B", "C", true, "Menu(A(A1 A2) C(B))"},
      {"B", "A", true, "Menu(A(A1 A2 B) C)"},
      {"A2", "A", true, "Menu(A(A2 A1) B C)"},
      {"A1", "B", true, "Menu(A(A2) B(A1) C)"},
      {"A", "A1", true, nullptr},
      {"A", "A", true, nullptr},
      {"B", "C", false, nullptr},
      {"B", nullptr, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dragged) + " onto " + (c.target ? c.target : "(space)"));
    PlainMenuTree tree(SmallMenu());
    // Turns the three kinds of target into a node: a label is looked up, "" becomes the root, and
    // nullptr stays null.
    const Node target = c.target ? (*c.target ? tree.At(c.target) : tree.Root()) : nullptr;
    const Node moved = DropTreeNode(tree, tree.At(c.dragged), target, c.overTree);
    EXPECT_EQ(tree.Outline(), c.outline ? c.outline : kSmallOutline);
    EXPECT_EQ(moved != nullptr, c.outline != nullptr);
  }
}

TEST(MenuTreeRulesTest, MoveTreeItemRefusesItsOwnSubtreeAndKeepsANodeMadeItsOwnParent) {
  PlainMenuTree tree(SmallMenu());
  const Node a = tree.At("A");
  // The two refusals differ in their result: a place inside the node's own subtree gives null,
  // while the node named as its own parent comes back unmoved.
  EXPECT_EQ(MoveTreeItem(tree, a, Place{tree.At("A2"), Place::At::Last, nullptr}, false), nullptr);
  EXPECT_EQ(MoveTreeItem(tree, a, Place{a, Place::At::Last, nullptr}, false), a);
  EXPECT_EQ(MoveTreeItem(tree, a, Place{nullptr, Place::At::Last, nullptr}, false), nullptr);
  // The root and A carry a "+" because they are expanded and have children. The leaves have none
  // whatever their state.
  EXPECT_EQ(tree.ExpandedOutline(), "Menu+(A+(A1 A2) B C)") << "nothing moved, nothing collapsed";
  // Without the drop flag a node put under its own parent goes where it is told.
  EXPECT_EQ(MoveTreeItem(tree, tree.At("B"), Place{tree.Root(), Place::At::Last, nullptr}, false), tree.At("B"));
  // B ends up last here, whereas a drop onto the root would have made it first.
  EXPECT_EQ(tree.Outline(), "Menu(A(A1 A2) C B)");
}

TEST(MenuTreeRulesTest, EnablesTheMoveButtonsThatApplyToTheSelection) {
  struct Case {
    const char* node;  // "" for the root node, nullptr for no selection
    CMenuTreeButtons buttons;
  };
  // Demote needs a sibling before the node, and promote needs a parent other than the root. A2 has
  // both and can also move up, but not down, being the last child.
  const Case cases[] = {
      {nullptr, {}},
      {"", {}},
      {"A", {.moveUp = false, .moveDown = true, .promote = false, .demote = false}},
      {"B", {.moveUp = true, .moveDown = true, .promote = false, .demote = true}},
      {"C", {.moveUp = true, .moveDown = false, .promote = false, .demote = true}},
      {"A1", {.moveUp = false, .moveDown = true, .promote = true, .demote = false}},
      {"A2", {.moveUp = true, .moveDown = false, .promote = true, .demote = true}},
  };
  const PlainMenuTree tree(SmallMenu());
  for (const Case& c : cases) {
    const Node node = c.node ? (*c.node ? tree.At(c.node) : tree.Root()) : nullptr;
    EXPECT_EQ(UpdateButtons(tree, node), c.buttons) << (c.node ? c.node : "(none)");
  }
  // An only item has no siblings and sits directly under the root, so it gets the same buttons as
  // no selection.
  const PlainMenuTree single({MenuItemOf(u"Only")});
  EXPECT_EQ(UpdateButtons(single, single.At("Only")), CMenuTreeButtons{});
}

TEST(MenuTreeRulesTest, RefusesOnlyToCollapseTheRoot) {
  const PlainMenuTree tree(SmallMenu());
  // The last argument is true for a collapse and false for an expansion.
  EXPECT_FALSE(AllowsExpansionChange(tree, tree.Root(), true));
  EXPECT_TRUE(AllowsExpansionChange(tree, tree.Root(), false));
  EXPECT_TRUE(AllowsExpansionChange(tree, tree.At("A"), true));
}

TEST(MenuTreeRulesTest, ShowsAndCollectsTheMenuWithItsExpansionAndTexts) {
  CMenuItem a = MenuItemOf(u"A", {MenuItemOf(u"A1", {MenuItemOf(u"A1a")}), MenuItemOf(u"A2")});
  // A1 has a child but is collapsed, so the outline below shows no "+" after it.
  a.m_Items[0].m_bExpanded = 0;
  a.m_strTarget = u"_blank";
  a.m_strIcon = u"home";
  a.m_strTextCopy = u"copy of A";
  const CMenuItemArray menu{a, MenuItemOf(u"B")};
  PlainMenuTree tree(menu);
  EXPECT_EQ(tree.ExpandedOutline(), "Menu+(A+(A1(A1a) A2) B)");
  EXPECT_EQ(tree.Item(tree.At("A")).m_strIcon, u"home");
  EXPECT_TRUE(tree.Item(tree.At("A")).m_Items.empty()) << "a node holds its texts only";

  std::vector<CMenuItem> collected;
  CollectMenuItems(tree, tree.Root(), collected);
  CArchive expected;
  // Storing takes a reference that is not const, so the const menu is copied first.
  CMenuItemArray original = menu;
  SerializeMenuItems(expected, original);
  CArchive actual;
  CMenuItemArray back;
  back.Edit() = collected;
  SerializeMenuItems(actual, back);
  // Comparing archives covers nesting, expansion and texts at once, without naming the fields.
  EXPECT_EQ(actual.GetBuffer(), expected.GetBuffer()) << "the same menu, byte for byte";

  // A node collapsed in the tree is collected collapsed.
  tree.SetExpanded(tree.At("A"), false);
  // Emptied so that index 0 is A as collected this time.
  collected.clear();
  CollectMenuItems(tree, tree.Root(), collected);
  EXPECT_EQ(collected[0].m_bExpanded, 0);
  // Collapsing A leaves the state of its child A2 alone.
  EXPECT_EQ(collected[0].m_Items[1].m_bExpanded, 1);
}
