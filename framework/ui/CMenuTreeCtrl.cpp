/*
 * A tree whose nodes the user drags with the mouse, handled here instead of by Qt's own drag and
 * drop. A left press records the node, enough movement turns it into a drag with a floating
 * picture, and the release hands the dragged node and the target to DropTreeNode. While dragging_
 * is set, the picture, the target's highlight and an override cursor are in force, and StopDrag
 * takes them back together. The node pointers are plain item pointers, so they are dropped before
 * the model removes or resets its rows.
 */
#include "framework/ui/CMenuTreeCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

#include "framework/ui/CMenuTreeNode.h"
#include "framework/ui/ChildSignals.h"
#include "framework/ui/rules/MenuTreeButtons.h"
#include "framework/ui/rules/MenuTreeMoves.h"

namespace {

// Where the cursor holds the dragged picture, from its top left corner.
constexpr QPoint kDragHotSpot(8, 8);

}  // namespace

CMenuTreeCtrl::CMenuTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(1);
  header()->hide();
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  // A double click edits the item; it does not fold it as well.
  setExpandsOnDoubleClick(false);
  setDragEnabled(false);
  connect(this, &QTreeWidget::itemCollapsed, this, &CMenuTreeCtrl::KeepRootExpanded);
  // Both signals come before the items are deleted. That matters because ending a drag still
  // writes to the highlighted target to restore its colours.
  connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &CMenuTreeCtrl::ForgetNodes);
  connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, &CMenuTreeCtrl::ForgetNodes);
}

CMenuTreeCtrl::~CMenuTreeCtrl() {
  DisconnectChildSignals(*this);
  // The override cursor belongs to the whole application and would outlast the tree if a drag were
  // still running.
  StopDrag();
}

void CMenuTreeCtrl::SetNodeIcons(const QIcon& root, const QIcon& item, int size) {
  rootIcon_ = root;
  itemIcon_ = item;
  setIconSize(QSize(size, size));
  if (QTreeWidgetItem* rootNode = RootNode()) rootNode->setIcon(0, rootIcon_);
}

QTreeWidgetItem* CMenuTreeCtrl::ResetToRoot() {
  // Resets the model, which runs ForgetNodes and so ends a drag in progress before its nodes go.
  clear();
  CMenuItem root;
  root.m_strText = u"Menu";
  auto* node = new CMenuTreeNode(root);
  node->setIcon(0, rootIcon_);
  addTopLevelItem(node);
  return node;
}

QWidget* CMenuTreeCtrl::DragPicture() const { return dragging_ ? dragPicture_.data() : nullptr; }

// The node as the tree draws it, icon and label, on the tree's own ground, neither selected nor
// highlighted as a drop target.
QPixmap CMenuTreeCtrl::PictureOf(QTreeWidgetItem& node) const {
  const QModelIndex index = indexFromItem(&node);
  QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
  option.rect = QRect(QPoint(0, 0), delegate->sizeHint(option, index));
  const qreal ratio = devicePixelRatioF();
  // The pixmap is sized in device pixels but painted in logical ones: at ratio 2, a node of 100 by
  // 20 gets 200 by 40 pixels and stays sharp.
  QPixmap picture(option.rect.size() * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(viewport()->palette().color(viewport()->backgroundRole()));
  QPainter painter(&picture);
  delegate->paint(&painter, option, index);
  return picture;
}

void CMenuTreeCtrl::KeepRootExpanded(QTreeWidgetItem* node) {
  CMenuTreeWidgetAccess tree = Access();
  // The signal arrives after the node has folded, so a refused fold is undone by expanding it
  // again.
  if (!AllowsExpansionChange(tree, node, true)) node->setExpanded(true);
}

void CMenuTreeCtrl::mousePressEvent(QMouseEvent* event) {
  QTreeWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // Null when the press hits empty space; no drag can start from it then.
  pressed_ = itemAt(event->position().toPoint());
  pressPosition_ = event->position().toPoint();
}

void CMenuTreeCtrl::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    DragTo(event->globalPosition().toPoint());
    return;
  }
  if (pressed_ && (event->buttons() & Qt::LeftButton)) {
    // The press is a drag once the cursor has gone far enough; the selection stays put.
    if ((event->position().toPoint() - pressPosition_).manhattanLength() >= QApplication::startDragDistance()) {
      BeginDrag(pressed_, event->globalPosition().toPoint());
    }
    return;
  }
  QTreeWidget::mouseMoveEvent(event);
}

void CMenuTreeCtrl::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = nullptr;
  if (dragging_ && event->button() == Qt::LeftButton) {
    EndDrag(event->globalPosition().toPoint());
    return;
  }
  QTreeWidget::mouseReleaseEvent(event);
}

void CMenuTreeCtrl::hideEvent(QHideEvent* event) {
  // Hiding the tree ends the drag without moving the node.
  StopDrag();
  QTreeWidget::hideEvent(event);
}

void CMenuTreeCtrl::BeginDrag(QTreeWidgetItem* node, const QPoint& globalPosition) {
  pressed_ = nullptr;
  dragged_ = node;
  // The root cannot be dragged. As pressed_ is already cleared, further movement of this press
  // does not try again.
  if (node == RootNode()) return;
  if (!dragPicture_) {
    // Opaque: a translucent window is black where no compositor blends it.
    dragPicture_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    dragPicture_->setAttribute(Qt::WA_ShowWithoutActivating);
    dragPicture_->setFrameStyle(QFrame::Box | QFrame::Plain);
    dragPicture_->setForegroundRole(QPalette::Mid);
  }
  dragPicture_->setPixmap(PictureOf(*node));
  dragPicture_->adjustSize();
  dragPicture_->move(globalPosition - kDragHotSpot);
  dragPicture_->show();
  dragging_ = true;
  SetDropTarget(nullptr);
  // Pushes one cursor onto Qt's stack. DragTo only changes that one, and StopDrag pops it, so the
  // stack stays balanced.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  DragTo(globalPosition);
}

void CMenuTreeCtrl::DragTo(const QPoint& globalPosition) {
  dragPicture_->move(globalPosition - kDragHotSpot);
  if (!IsOverTree(globalPosition)) {
    SetDropTarget(nullptr);
    QApplication::changeOverrideCursor(Qt::ForbiddenCursor);
    return;
  }
  // Over the tree but below its last node this is null, which is why EndDrag passes the target and
  // overTree separately.
  SetDropTarget(itemAt(viewport()->mapFromGlobal(globalPosition)));
  QApplication::changeOverrideCursor(Qt::ArrowCursor);
}

void CMenuTreeCtrl::EndDrag(const QPoint& globalPosition) {
  DragTo(globalPosition);
  const bool overTree = IsOverTree(globalPosition);
  // Both pointers are copied first because StopDrag clears them. The drag is over before the tree
  // changes, so rows removed by the move find no drag to stop.
  QTreeWidgetItem* const dragged = dragged_;
  QTreeWidgetItem* const target = dropTarget_;
  StopDrag();
  CMenuTreeWidgetAccess tree = Access();
  if (QTreeWidgetItem* moved = DropTreeNode(tree, dragged, target, overTree)) {
    setCurrentItem(moved);
    scrollToItem(moved);
    emit nodeDropped(moved);
  }
}

void CMenuTreeCtrl::StopDrag() {
  // Several paths call this, some with no drag running; without the test they would pop an
  // override cursor set by someone else.
  if (!dragging_) return;
  dragging_ = false;
  SetDropTarget(nullptr);
  dragged_ = nullptr;
  if (dragPicture_) dragPicture_->hide();
  QApplication::restoreOverrideCursor();
}

void CMenuTreeCtrl::ForgetNodes() {
  StopDrag();
  pressed_ = nullptr;
}

bool CMenuTreeCtrl::IsOverTree(const QPoint& globalPosition) const {
  if (!viewport()->rect().contains(viewport()->mapFromGlobal(globalPosition))) return false;
  // Another window may lie over the tree; the drag picture itself does not count.
  const QWidget* under = QApplication::widgetAt(globalPosition);
  if (!under || under->window() == dragPicture_.data()) return true;
  return under == viewport() || under == this;
}

void CMenuTreeCtrl::SetDropTarget(QTreeWidgetItem* node) {
  if (node == dropTarget_) return;
  if (dropTarget_) {
    // An empty QVariant removes the node's own colour, so it is drawn in the tree's normal colours
    // again.
    dropTarget_->setData(0, Qt::BackgroundRole, QVariant());
    dropTarget_->setData(0, Qt::ForegroundRole, QVariant());
  }
  dropTarget_ = node;
  if (dropTarget_) {
    dropTarget_->setBackground(0, palette().brush(QPalette::Highlight));
    dropTarget_->setForeground(0, palette().brush(QPalette::HighlightedText));
  }
}
