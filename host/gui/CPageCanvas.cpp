/*
 * Draws one page's objects and turns mouse and keyboard input into edits of the site. The objects
 * and their boxes stay in the editor and are read afresh for each paint and hit test; the canvas
 * itself keeps just the page index, the selection and the gesture under way. A press either starts
 * a placing or selects a box and prepares a drag, moves update it, and the release ends it. After
 * an edit the canvas refreshes itself before it emits layoutChanged, so listeners find its size
 * and selection up to date.
 */
#include "host/gui/CPageCanvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <exception>

#include "host/site/CSiteEditor.h"
#include "platform/qt/CQtDeviceContext.h"

namespace {

const QColor kPageColor = Qt::white;
const QColor kBoxOutline(160, 160, 160);
const QColor kSelection(0, 120, 215);
constexpr int kArrowStep = 1;
constexpr int kLargeArrowStep = 10;

POINT PointOf(const QPoint& point) { return POINT{point.x(), point.y()}; }

// A press that moved further than the platform's drag distance is a drag, not a click.
bool IsDrag(const QPoint& moved) { return moved.manhattanLength() > QApplication::startDragDistance(); }

// A RECT excludes its right and bottom edges while a QRect built from two points includes both
// corners: left 10 and right 20 give the columns 10 to 19, a width of 10.
QRect RectOf(const RECT& box) { return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)); }

Qt::CursorShape CursorOf(BoxPart part) {
  switch (part) {
    case BoxPart::kBody: return Qt::SizeAllCursor;
    case BoxPart::kLeft:
    case BoxPart::kRight: return Qt::SizeHorCursor;
    case BoxPart::kTop:
    case BoxPart::kBottom: return Qt::SizeVerCursor;
    case BoxPart::kTopLeft:
    case BoxPart::kBottomRight: return Qt::SizeFDiagCursor;
    case BoxPart::kTopRight:
    case BoxPart::kBottomLeft: return Qt::SizeBDiagCursor;
  }
  return Qt::ArrowCursor;
}

}  // namespace

CPageCanvas::CPageCanvas(CSiteEditor& editor, std::size_t page, QWidget* parent)
    : QWidget(parent), editor_(editor), page_(page) {
  // Moves must arrive with no button held too, or the cursor could not follow the box parts under
  // it.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Promises Qt that paintEvent covers the whole exposed area, which its first fillRect does;
  // without that fill, old pixels would remain.
  setAttribute(Qt::WA_OpaquePaintEvent);
  UpdateAccessibleName();
  Refresh();
}

// For when the same page gets another index; the selection is kept, as the objects are the same.
void CPageCanvas::SetPage(std::size_t page) {
  page_ = page;
  UpdateAccessibleName();
}

void CPageCanvas::UpdateAccessibleName() {
  setAccessibleName(QStringLiteral("Page %1").arg(QString::fromStdString(editor_.Site().pages.at(page_).file)));
}

QSize CPageCanvas::PageSize() const {
  QSize size = kSmallestPage;
  for (const RECT& box : editor_.Boxes(page_)) {
    // The margin is added in 64 bits, since a box near the int limit would overflow, and the sum
    // is capped at the largest size a Qt widget can have.
    size = size.expandedTo(QSize(std::min<qint64>(qint64{box.right} + kMargin, QWIDGETSIZE_MAX),
                                 std::min<qint64>(qint64{box.bottom} + kMargin, QWIDGETSIZE_MAX)));
  }
  return size;
}

void CPageCanvas::Refresh() {
  if (selected_ && *selected_ >= editor_.ObjectCount(page_)) selected_.reset();
  const QSize size = PageSize();
  setMinimumSize(size);
  // The canvas grows to fit the boxes but never shrinks here, so it also keeps any larger size its
  // surroundings gave it.
  resize(size.expandedTo(this->size()));
  update();
}

// An index past the last object counts as no selection. Selecting what is selected already emits
// nothing, so listeners may call back without a loop.
void CPageCanvas::Select(std::optional<std::size_t> index) {
  if (index && *index >= editor_.ObjectCount(page_)) index.reset();
  if (selected_ == index) return;
  selected_ = index;
  update();
  emit selectionChanged(selected_);
}

void CPageCanvas::StartPlacing(const CPluginLibrary* library) {
  placing_ = library;
  placeFrom_.reset();
  setCursor(Qt::CrossCursor);
  setFocus();
}

// Also serves to tidy up when nothing is being placed; placingEnded is emitted only if a placing
// was under way, and after the state is cleared, so a listener that calls this again causes no
// second signal.
void CPageCanvas::StopPlacing() {
  const bool wasPlacing = placing_ != nullptr;
  placing_ = nullptr;
  placeFrom_.reset();
  unsetCursor();
  update();
  if (wasPlacing) emit placingEnded();
}

void CPageCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), kPageColor);
  PaintObjects(painter, event->rect());
  PaintSelection(painter);
  if (placing_ != nullptr && placeFrom_) {
    painter.setPen(QPen(kSelection, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(*placeFrom_, placeTo_).normalized());
  }
}

void CPageCanvas::PaintObjects(QPainter& painter, const QRect& exposed) {
  for (std::size_t i = 0; i < editor_.ObjectCount(page_); ++i) {
    const RECT box = editor_.Description(page_, i).rect;
    const QRect area = RectOf(box);
    // Objects outside the exposed area are not asked to draw, which keeps small repaints cheap.
    if (!area.intersects(exposed)) continue;
    {
      // Each object paints as in the host's editor, through a context of its own.
      CQtDeviceContext dc(painter);
      editor_.Object(page_, i)->Draw(&dc, &box);
    }
    // Set after the object has drawn, so the outline lies on top of it whatever pen it used.
    painter.setPen(QPen(kBoxOutline, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
  }
}

void CPageCanvas::PaintSelection(QPainter& painter) {
  if (!selected_) return;
  const RECT box = editor_.Description(page_, *selected_).rect;
  painter.setPen(QPen(kSelection, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(RectOf(box));
  painter.setPen(QPen(kSelection, 1));
  painter.setBrush(Qt::white);
  for (const BoxHandle& handle : HandlesOf(box)) painter.drawRect(RectOf(handle.square));
}

void CPageCanvas::UpdateCursor(const QPoint& position) {
  // The cross cursor set by StartPlacing stays until the placing ends.
  if (placing_ != nullptr) return;
  const std::optional<BoxHit> hit = HitTestBoxes(editor_.Boxes(page_), selected_, PointOf(position));
  if (hit) {
    setCursor(CursorOf(hit->part));
  } else {
    unsetCursor();
  }
}

void CPageCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus();
  const QPoint position = event->position().toPoint();
  if (placing_ != nullptr) {
    placeFrom_ = position;
    placeTo_ = position;
    return;
  }
  const std::optional<BoxHit> hit = HitTestBoxes(editor_.Boxes(page_), selected_, PointOf(position));
  Select(hit ? std::optional<std::size_t>(hit->index) : std::nullopt);
  if (!hit) return;
  // Keeps the box and the pointer as they were at the press; nothing moves until DragTo sees a
  // real drag.
  drag_ = Drag{*hit, editor_.Description(page_, hit->index).rect, editor_.MinimumSize(page_, hit->index), position};
}

void CPageCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (placing_ != nullptr && placeFrom_) {
    placeTo_ = position;
    update();
    return;
  }
  if (!drag_) return UpdateCursor(position);
  DragTo(position);
}

void CPageCanvas::DragTo(const QPoint& position) {
  // Measured from the press, not from the last move, so rounding or a minimum size met on the way
  // leaves no drift: pressed at (100, 100) and now at (130, 90), the start box is changed by (30,
  // -10).
  const QPoint delta = position - drag_->origin;
  // The drag distance matters only until the drag begins; after that, the box can also be brought
  // back close to where it started.
  if (!drag_->moving && !IsDrag(delta)) return;
  // The whole drag is one step of the editor's history.
  const auto gesture = drag_->moving ? CSiteEditor::Gesture::kContinue : CSiteEditor::Gesture::kNew;
  drag_->moving = true;
  if (editor_.Move(page_, drag_->hit.index,
                   DragBox(drag_->start, drag_->hit.part, delta.x(), delta.y(), drag_->minimum), gesture)) {
    Refresh();
    emit layoutChanged();
  }
}

void CPageCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  drag_.reset();
  // Needs a press made while placing; a release without one places nothing.
  if (placing_ != nullptr && placeFrom_) Place(*placeFrom_, event->position().toPoint());
}

void CPageCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  // While placing, Qt's default handler passes the double click on as a press, so a quick second
  // click can still begin a box.
  if (event->button() != Qt::LeftButton || placing_ != nullptr) return QWidget::mouseDoubleClickEvent(event);
  // The release that follows a double click must not leave a drag from the first press behind, nor
  // may moves during the edit shift the box.
  drag_.reset();
  const std::optional<BoxHit> hit = HitTestBoxes(editor_.Boxes(page_), selected_, PointOf(event->position().toPoint()));
  if (!hit) return;
  Select(hit->index);
  emit editRequested(hit->index);
}

void CPageCanvas::Place(const QPoint& from, const QPoint& to) {
  // Taken first, because StopPlacing clears it.
  const CPluginLibrary* library = placing_;
  // With a drag distance of 10, a move of (6, 4) is still a click and passes no second corner,
  // while (6, 5) is a drag and passes one.
  const bool drawn = IsDrag(to - from);
  StopPlacing();
  try {
    const std::size_t index =
        editor_.Place(page_, *library, PointOf(from), drawn ? std::optional<POINT>(PointOf(to)) : std::nullopt);
    Refresh();
    Select(index);
    emit layoutChanged();
    emit placed(index);
  } catch (const std::exception& error) {
    // The placing has ended by now, so after a failure the user has to start it again.
    emit failed(QString::fromStdString(error.what()));
  }
}

void CPageCanvas::MoveSelectedBy(int dx, int dy) {
  if (!selected_) return;
  const RECT start = editor_.Description(page_, *selected_).rect;
  if (editor_.Move(page_, *selected_, DragBox(start, BoxPart::kBody, dx, dy, editor_.MinimumSize(page_, *selected_)))) {
    Refresh();
    emit layoutChanged();
  }
}

void CPageCanvas::RemoveSelected() {
  if (!selected_) return;
  editor_.Remove(page_, *selected_);
  // Cleared before Refresh, which drops only an index past the end: with objects 0 to 2 and 1
  // removed, index 1 would still pass its check and select another object.
  selected_.reset();
  Refresh();
  emit selectionChanged(selected_);
  emit layoutChanged();
}

void CPageCanvas::keyPressEvent(QKeyEvent* event) {
  const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? kLargeArrowStep : kArrowStep;
  switch (event->key()) {
    case Qt::Key_Escape:
      // Escape first ends a placing; only when there is none does it clear the selection.
      if (placing_ != nullptr) return StopPlacing();
      return Select(std::nullopt);
    case Qt::Key_Delete: return RemoveSelected();
    case Qt::Key_Left: return MoveSelectedBy(-step, 0);
    case Qt::Key_Right: return MoveSelectedBy(step, 0);
    case Qt::Key_Up: return MoveSelectedBy(0, -step);
    case Qt::Key_Down: return MoveSelectedBy(0, step);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (selected_) emit editRequested(*selected_);
      return;
    default: return QWidget::keyPressEvent(event);
  }
}
