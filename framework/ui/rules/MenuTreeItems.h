#pragma once
// The menu as items and as tree nodes: showing items under a node, collecting them back, and
// the caption a new item is offered.

#include <unordered_set>
#include <vector>

#include "framework/CMenuItem.h"
#include "framework/ui/rules/MenuTreeAccess.h"

// Shows the item as a new last node of the parent, with its children below it in order; a
// node is expanded when its item is. Answers the new node.
template <MenuTreeAccess Tree>
typename Tree::Node InsertItemTree(Tree& tree, typename Tree::Node parent, const CMenuItem& item) {
  const typename Tree::Node node = tree.Append(parent, item);
  for (const CMenuItem& child : item.m_Items) InsertItemTree(tree, node, child);
  tree.SetExpanded(node, item.m_bExpanded != 0);
  return node;
}

// Appends to items one item per child of the node, in order: its texts, whether it is shown
// expanded, and its own children collected the same way.
template <MenuTreeAccess Tree>
void CollectMenuItems(const Tree& tree, typename Tree::Node node, std::vector<CMenuItem>& items) {
  const int count = tree.ChildCount(node);
  items.reserve(items.size() + static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const typename Tree::Node child = tree.Child(node, i);
    CMenuItem item = tree.Item(child);
    item.m_Items.clear();
    item.m_bExpanded = tree.IsExpanded(child) ? 1 : 0;
    CollectMenuItems(tree, child, item.m_Items);
    items.push_back(std::move(item));
  }
}

// "Item1", "Item2", ...: the first that no node below the root is labelled with, ignoring
// case. Every label is read once, so a menu of thousands of items is walked once.
template <MenuTreeAccess Tree>
CString MakeUniqueItemText(const Tree& tree) {
  std::unordered_set<CString> labels;
  std::vector<typename Tree::Node> pending{tree.Root()};
  while (!pending.empty()) {
    const typename Tree::Node node = pending.back();
    pending.pop_back();
    for (int i = 0, count = tree.ChildCount(node); i < count; ++i) {
      const typename Tree::Node child = tree.Child(node, i);
      CString label = tree.Label(child);
      labels.insert(label.MakeLower());
      pending.push_back(child);
    }
  }
  CString text;
  for (int n = 1;; ++n) {
    text.Format(u"Item%d", n);
    CString key = text;
    if (!labels.contains(key.MakeLower())) return text;
  }
}
