/*
 * Carries out the menu rules' reads and edits directly on the tree widget's nodes, keeping no
 * state beyond the reference to the tree.
 */
#include "framework/ui/CMenuTreeWidgetAccess.h"

#include <vector>

#include "framework/ui/CMenuTreeCtrl.h"
#include "framework/ui/CMenuTreeNode.h"
#include "platform/qt/QtConversions.h"

namespace {

// Collapses and unselects the node and every node below it.
void ResetSubtree(QTreeWidgetItem* node) {
  // A list of pending nodes replaces recursion, so a deep menu costs no call stack.
  std::vector<QTreeWidgetItem*> pending{node};
  while (!pending.empty()) {
    QTreeWidgetItem* current = pending.back();
    pending.pop_back();
    current->setExpanded(false);
    current->setSelected(false);
    for (int i = 0; i < current->childCount(); ++i) pending.push_back(current->child(i));
  }
}

}  // namespace

QTreeWidgetItem* CMenuTreeWidgetAccess::Root() const { return tree_.RootNode(); }

int CMenuTreeWidgetAccess::IndexOf(Node node) const {
  if (QTreeWidgetItem* parent = node->parent()) return parent->indexOfChild(node);
  return tree_.indexOfTopLevelItem(node);
}

CString CMenuTreeWidgetAccess::Label(Node node) const { return FromQString(node->text(0)); }

const CMenuItem& CMenuTreeWidgetAccess::Item(Node node) const {
  // Static, because the caller gets a reference that must outlive the call; nodes of other types
  // answer this empty item.
  static const CMenuItem none;
  return node->type() == CMenuTreeNode::kType ? static_cast<const CMenuTreeNode*>(node)->Item() : none;
}

QTreeWidgetItem* CMenuTreeWidgetAccess::Append(Node parent, const CMenuItem& item) {
  auto* node = new CMenuTreeNode(item);
  node->setIcon(0, tree_.ItemIcon());
  parent->addChild(node);
  return node;
}

void CMenuTreeWidgetAccess::SetItem(Node node, const CMenuItem& item) {
  if (node->type() == CMenuTreeNode::kType) static_cast<CMenuTreeNode*>(node)->SetItem(item);
}

QTreeWidgetItem* CMenuTreeWidgetAccess::Move(Node node, CMenuTreePlace<Node> place) {
  // Taken out before the index is worked out, since removal shifts later siblings. With A, B, C
  // and A going after C, C is then at 1 and A goes in at 2; counted earlier it would be 3, past
  // the end. The node must have a parent.
  node->parent()->removeChild(node);
  int index = place.parent->childCount();
  if (place.at == CMenuTreePlace<Node>::At::First) index = 0;
  if (place.at == CMenuTreePlace<Node>::At::After) index = place.parent->indexOfChild(place.sibling) + 1;
  place.parent->insertChild(index, node);
  // Only after the insertion, as expansion and selection belong to the view and a detached node
  // has none.
  ResetSubtree(node);
  return node;
}
