#pragma once
// What the General page's rules need of the tree that shows a menu: the node labelled "Menu"
// above the items, each item node holding the five texts of its menu item, and the moves a
// tree control can make. Nodes are handles that compare equal when they name the same node;
// a default-made handle names none.

#include <concepts>

#include "framework/CMenuItem.h"
#include "platform/CString.h"

// Where a moved or new node goes among the children of parent.
template <typename Node>
struct CMenuTreePlace {
  enum class At { First, Last, After };

  Node parent{};
  At at = At::Last;
  // The sibling the node goes after, for At::After.
  Node sibling{};
};

template <typename Tree>
concept MenuTreeAccess = requires(Tree& tree, const Tree& view, typename Tree::Node node, int index,
                                  const CMenuItem& item, CMenuTreePlace<typename Tree::Node> place) {
  { view.Root() } -> std::same_as<typename Tree::Node>;
  // None for the root node.
  { view.Parent(node) } -> std::same_as<typename Tree::Node>;
  { view.ChildCount(node) } -> std::same_as<int>;
  { view.Child(node, index) } -> std::same_as<typename Tree::Node>;
  // The node's place among its parent's children.
  { view.IndexOf(node) } -> std::same_as<int>;
  { view.Label(node) } -> std::convertible_to<CString>;
  { view.IsExpanded(node) } -> std::same_as<bool>;
  // The node's item: its five texts; its children and expansion are the tree's.
  { view.Item(node) } -> std::convertible_to<const CMenuItem&>;
  tree.SetExpanded(node, true);
  // A new last node of the parent, labelled with the item's caption, holding its five texts.
  { tree.Append(node, item) } -> std::same_as<typename Tree::Node>;
  // The node's label and texts become those of the item.
  tree.SetItem(node, item);
  // Moves the node with its subtree to the place, the node and every node moved with it
  // collapsed and unselected; answers the node that now stands for it.
  { tree.Move(node, place) } -> std::same_as<typename Tree::Node>;
  // Deletes the node with its subtree.
  tree.Delete(node);
};
