#pragma once
// Which of the General page's move buttons apply to the selected node, and which expansions
// the tree allows.

#include "framework/ui/rules/MenuTreeAccess.h"

struct CMenuTreeButtons {
  bool moveUp = false;
  bool moveDown = false;
  bool promote = false;
  bool demote = false;

  friend bool operator==(const CMenuTreeButtons&, const CMenuTreeButtons&) = default;
};

// The move buttons for the selected node; none applies to the root node or without a
// selection. The other buttons are always enabled.
template <MenuTreeAccess Tree>
CMenuTreeButtons UpdateButtons(const Tree& tree, typename Tree::Node selected) {
  using Node = typename Tree::Node;
  if (selected == Node{} || selected == tree.Root()) return {};
  const Node parent = tree.Parent(selected);
  const int index = tree.IndexOf(selected);
  return CMenuTreeButtons{
      .moveUp = index > 0,
      .moveDown = index + 1 < tree.ChildCount(parent),
      .promote = parent != tree.Root(),
      .demote = index > 0,
  };
}

// The root node "Menu" always shows the top-level items: it is never collapsed.
template <MenuTreeAccess Tree>
bool AllowsExpansionChange(const Tree& tree, typename Tree::Node node, bool collapsing) {
  return !(collapsing && node == tree.Root());
}
