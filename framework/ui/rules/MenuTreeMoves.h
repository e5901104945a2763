#pragma once
// How the General page moves a node with its subtree: the move itself, the four move
// commands and a drop at the end of a drag.

#include <optional>

#include "framework/ui/rules/MenuTreeAccess.h"

// Moves the node with its subtree to the place and answers the node that stands for it, or
// none when nothing moved: without a node or a new parent, or into the node's own subtree.
// A node made its own parent stays where it is. With dropped set, a node put under its own
// parent again goes first.
template <MenuTreeAccess Tree>
typename Tree::Node MoveTreeItem(Tree& tree, typename Tree::Node node, CMenuTreePlace<typename Tree::Node> place,
                                 bool dropped) {
  using Node = typename Tree::Node;
  if (node == Node{} || place.parent == Node{}) return Node{};
  if (place.parent == node) return node;
  if (dropped && place.parent == tree.Parent(node)) place.at = CMenuTreePlace<Node>::At::First;
  for (Node ancestor = place.parent; ancestor != Node{}; ancestor = tree.Parent(ancestor)) {
    if (ancestor == node) return Node{};
  }
  return tree.Move(node, place);
}

enum class MenuTreeMove { Up, Down, Promote, Demote };

// Where the command puts the node; none when it does not apply (the root node, the first
// child moved up, the last moved down, a top-level item promoted, a first child demoted).
template <MenuTreeAccess Tree>
std::optional<CMenuTreePlace<typename Tree::Node>> PlaceOfMove(const Tree& tree, typename Tree::Node node,
                                                               MenuTreeMove move) {
  using Node = typename Tree::Node;
  using Place = CMenuTreePlace<Node>;
  if (node == Node{} || node == tree.Root()) return std::nullopt;
  const Node parent = tree.Parent(node);
  const int index = tree.IndexOf(node);
  switch (move) {
    case MenuTreeMove::Up:
      if (index == 0) return std::nullopt;
      if (index == 1) return Place{parent, Place::At::First, Node{}};
      return Place{parent, Place::At::After, tree.Child(parent, index - 2)};
    case MenuTreeMove::Down:
      if (index + 1 >= tree.ChildCount(parent)) return std::nullopt;
      return Place{parent, Place::At::After, tree.Child(parent, index + 1)};
    case MenuTreeMove::Promote:
      if (parent == tree.Root()) return std::nullopt;
      return Place{tree.Parent(parent), Place::At::After, parent};
    case MenuTreeMove::Demote:
      if (index == 0) return std::nullopt;
      return Place{tree.Child(parent, index - 1), Place::At::Last, Node{}};
  }
  return std::nullopt;
}

// Runs the command on the node; answers the moved node, or none when nothing moved.
template <MenuTreeAccess Tree>
typename Tree::Node MoveTreeNode(Tree& tree, typename Tree::Node node, MenuTreeMove move) {
  const auto place = PlaceOfMove(tree, node, move);
  if (!place) return typename Tree::Node{};
  return MoveTreeItem(tree, node, *place, false);
}

// The end of a drag of the node with the target under the cursor (none over empty space):
// it becomes the target's last child, or its first when the target is its parent already.
// Nothing moves outside the tree, onto the node itself or into its own subtree. Answers the
// moved node or none.
template <MenuTreeAccess Tree>
typename Tree::Node DropTreeNode(Tree& tree, typename Tree::Node dragged, typename Tree::Node target, bool overTree) {
  using Node = typename Tree::Node;
  if (!overTree || target == dragged) return Node{};
  return MoveTreeItem(tree, dragged, CMenuTreePlace<Node>{target, CMenuTreePlace<Node>::At::Last, Node{}}, true);
}
