/*
 * Gives the menu rules a small set of node operations over the tree control, mostly one-line
 * forwards to the nodes. It holds only a reference, so it is cheap to make for each use but must
 * not outlive the control.
 */
#pragma once
// The General page's tree control as the tree of menu nodes the page's rules work on.

#include <QTreeWidgetItem>

#include "framework/ui/rules/MenuTreeAccess.h"

class CMenuTreeCtrl;

class CMenuTreeWidgetAccess {
 public:
  using Node = QTreeWidgetItem*;

  explicit CMenuTreeWidgetAccess(CMenuTreeCtrl& tree) : tree_(tree) {}

  Node Root() const;
  Node Parent(Node node) const { return node->parent(); }
  int ChildCount(Node node) const { return node->childCount(); }
  Node Child(Node node, int index) const { return node->child(index); }
  int IndexOf(Node node) const;
  CString Label(Node node) const;
  bool IsExpanded(Node node) const { return node->isExpanded(); }
  const CMenuItem& Item(Node node) const;
  void SetExpanded(Node node, bool expanded) { node->setExpanded(expanded); }
  Node Append(Node parent, const CMenuItem& item);
  void SetItem(Node node, const CMenuItem& item);
  Node Move(Node node, CMenuTreePlace<Node> place);
  // Qt's node destructor also takes the node out of its parent and deletes its subtree.
  void Delete(Node node) { delete node; }

 private:
  CMenuTreeCtrl& tree_;
};

static_assert(MenuTreeAccess<CMenuTreeWidgetAccess>);
