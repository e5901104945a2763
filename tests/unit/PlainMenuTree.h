/*
 * Each node owns its children through unique pointers and points back at its parent with a raw
 * one, so a Node handle stays valid while its node is moved and dies when it is deleted. The menu
 * constructor hands the top-level items to InsertItemTree and expands the root afterwards. Move
 * and Delete both detach the subtree with Take first. The assertion at the end stops the build if
 * the class no longer meets the concept that the rules are written against.
 */
#pragma once
// A tree of menu nodes in plain memory with the operations the General page's rules use, so
// that the rules run without a window.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/CMenuItemArray.h"
#include "framework/ui/rules/MenuTreeAccess.h"
#include "framework/ui/rules/MenuTreeItems.h"
#include "tests/support/MenuTreeOutline.h"

class PlainMenuTree {
 public:
  struct NodeData {
    CString label;
    CMenuItem item;
    bool expanded = false;
    NodeData* parent = nullptr;
    std::vector<std::unique_ptr<NodeData>> children;
  };
  using Node = NodeData*;

  PlainMenuTree() { root_->label = u"Menu"; }
  explicit PlainMenuTree(const CMenuItemArray& menu) : PlainMenuTree() {
    for (const CMenuItem& item : menu) InsertItemTree(*this, Root(), item);
    SetExpanded(Root(), true);
  }

  Node Root() const { return root_.get(); }
  Node Parent(Node node) const { return node->parent; }
  int ChildCount(Node node) const { return static_cast<int>(node->children.size()); }
  // The index is not checked and must lie in 0 to ChildCount - 1.
  Node Child(Node node, int index) const { return node->children[static_cast<std::size_t>(index)].get(); }
  // Needs a node with a parent. The root has none, so it must not be passed here, nor to Move or
  // Delete, which come here through Take.
  int IndexOf(Node node) const {
    const auto& siblings = node->parent->children;
    return static_cast<int>(
        std::find_if(siblings.begin(), siblings.end(), [node](const auto& s) { return s.get() == node; }) -
        siblings.begin());
  }
  const CString& Label(Node node) const { return node->label; }
  bool IsExpanded(Node node) const { return node->expanded; }
  const CMenuItem& Item(Node node) const { return node->item; }
  void SetExpanded(Node node, bool expanded) { node->expanded = expanded; }
  Node Append(Node parent, const CMenuItem& item) {
    auto node = std::make_unique<NodeData>();
    SetItem(node.get(), item);
    node->parent = parent;
    parent->children.push_back(std::move(node));
    return parent->children.back().get();
  }
  void SetItem(Node node, const CMenuItem& item) {
    node->label = item.m_strText;
    node->item = item;
    // Submenus are held as child nodes, so the copied item drops its own list; otherwise the same
    // children would exist twice and could disagree.
    node->item.m_Items.clear();
  }
  Node Move(Node node, CMenuTreePlace<Node> place) {
    // Detaching comes first because the position is counted without the node: moving A after C in
    // A, B, C finds C at index 1 and inserts at 2, which gives B, C, A. The target must lie
    // outside the moved subtree.
    std::unique_ptr<NodeData> taken = Take(node);
    auto& siblings = place.parent->children;
    auto at = siblings.end();
    if (place.at == CMenuTreePlace<Node>::At::First) at = siblings.begin();
    if (place.at == CMenuTreePlace<Node>::At::After) at = siblings.begin() + IndexOf(place.sibling) + 1;
    taken->parent = place.parent;
    CollapseAll(*taken);
    siblings.insert(at, std::move(taken));
    return node;
  }
  // The detached owner is discarded at once, which destroys the node and its whole subtree.
  void Delete(Node node) { Take(node); }

  // The first node below the root labelled so, depth first; none when there is none.
  Node At(const std::string& label) const { return FindMenuNode(*this, label); }
  std::string Outline() const { return MenuTreeOutline(*this); }
  // The same with a "+" after every expanded node that has children.
  std::string ExpandedOutline() const { return MenuTreeOutline(*this, true); }

 private:
  std::unique_ptr<NodeData> Take(Node node) {
    auto& siblings = node->parent->children;
    // The position is looked up before the pointer is moved out, as the search compares the stored
    // pointers.
    const auto at = siblings.begin() + IndexOf(node);
    std::unique_ptr<NodeData> taken = std::move(*at);
    siblings.erase(at);
    return taken;
  }
  static void CollapseAll(NodeData& node) {
    node.expanded = false;
    for (auto& child : node.children) CollapseAll(*child);
  }
  std::unique_ptr<NodeData> root_ = std::make_unique<NodeData>();
};

static_assert(MenuTreeAccess<PlainMenuTree>);
