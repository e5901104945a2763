#pragma once
// The General page's tree: the root node "Menu" above the menu's items, which the user moves
// by dragging. A drag shows a picture of the node under the cursor, highlights the node it
// would drop onto and shows the no-entry cursor outside the tree; the root node is never
// dragged and never collapsed.

#include <QIcon>
#include <QPointer>
#include <QTreeWidget>

#include "framework/ui/CMenuTreeWidgetAccess.h"

class QLabel;

class CMenuTreeCtrl : public QTreeWidget {
  Q_OBJECT

 public:
  explicit CMenuTreeCtrl(QWidget* parent = nullptr);
  ~CMenuTreeCtrl() override;

  // The pictures of the root node and of the item nodes, square at the given size in pixels.
  void SetNodeIcons(const QIcon& root, const QIcon& item, int size);
  const QIcon& ItemIcon() const { return itemIcon_; }

  // Empties the tree and inserts the root node "Menu" alone; answers it.
  QTreeWidgetItem* ResetToRoot();
  QTreeWidgetItem* RootNode() const { return topLevelItem(0); }
  CMenuTreeWidgetAccess Access() { return CMenuTreeWidgetAccess(*this); }

  bool IsDragging() const { return dragging_; }
  QTreeWidgetItem* DropTarget() const { return dropTarget_; }
  // The floating picture of the dragged node; null when no drag runs.
  QWidget* DragPicture() const;

 signals:
  // A drop moved the node (now selected) with its subtree.
  void nodeDropped(QTreeWidgetItem* node);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPixmap PictureOf(QTreeWidgetItem& node) const;
  void BeginDrag(QTreeWidgetItem* node, const QPoint& globalPosition);
  void DragTo(const QPoint& globalPosition);
  void EndDrag(const QPoint& globalPosition);
  void StopDrag();
  bool IsOverTree(const QPoint& globalPosition) const;
  void SetDropTarget(QTreeWidgetItem* node);
  void KeepRootExpanded(QTreeWidgetItem* node);
  // Nodes are about to go: forget the ones a press or a drag holds.
  void ForgetNodes();

  QIcon rootIcon_;
  QIcon itemIcon_;
  // The node a press of the left button started on, until the button is released.
  QTreeWidgetItem* pressed_ = nullptr;
  QPoint pressPosition_;
  bool dragging_ = false;
  QTreeWidgetItem* dragged_ = nullptr;
  QTreeWidgetItem* dropTarget_ = nullptr;
  QPointer<QLabel> dragPicture_;
};
