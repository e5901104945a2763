#pragma once
// A node of the General page's tree: its label and the five texts of its menu item. The
// children and the expansion of the item are the node's own in the tree.

#include <QTreeWidgetItem>

#include "framework/CMenuItem.h"

class CMenuTreeNode : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 1;

  explicit CMenuTreeNode(const CMenuItem& item) : QTreeWidgetItem(kType) { SetItem(item); }

  const CMenuItem& Item() const { return item_; }
  // The label and texts become the item's; its children stay the node's own.
  void SetItem(const CMenuItem& item);

 private:
  CMenuItem item_;
};
