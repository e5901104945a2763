#include "platform/qt/CQtDeviceContext.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cstdint>

#include "platform/qt/QtConversions.h"

namespace {

// Far beyond any device, yet small enough for Qt's integer rectangles and rasteriser.
constexpr std::int64_t kCoordinateLimit = std::int64_t{1} << 24;

std::int64_t LimitCoordinate(std::int64_t value) { return std::clamp(value, -kCoordinateLimit, kCoordinateLimit); }

// Left, top, right and bottom as doubles, the right and bottom edges exclusive.
struct Edges {
  double left;
  double top;
  double right;
  double bottom;

  bool IsEmpty() const { return right <= left || bottom <= top; }
  Edges Grown(double leftTop, double rightBottom) const {
    return Edges{left - leftTop, top - leftTop, right + rightBottom, bottom + rightBottom};
  }
  QRectF ToRectF() const { return QRectF(left, top, right - left, bottom - top); }
};

// Figures accept their corners in either order.
Edges NormalizedEdges(const RECT& bounds) {
  return Edges{static_cast<double>(std::min(bounds.left, bounds.right)),
               static_cast<double>(std::min(bounds.top, bounds.bottom)),
               static_cast<double>(std::max(bounds.left, bounds.right)),
               static_cast<double>(std::max(bounds.top, bounds.bottom))};
}

int DrawnPenWidth(const CPen& pen) { return pen.width < 1 ? 1 : pen.width; }

}  // namespace

CQtDeviceContext::CQtDeviceContext(QPaintDevice* device) {
  if (device == nullptr) return;
  ownPainter_ = std::make_unique<QPainter>();
  if (ownPainter_->begin(device)) painter_ = ownPainter_.get();
}

CQtDeviceContext::CQtDeviceContext(QPainter& painter) : painter_(painter.isActive() ? &painter : nullptr) {}

CQtDeviceContext::~CQtDeviceContext() {
  if (ownPainter_ && ownPainter_->isActive()) ownPainter_->end();
}

bool CQtDeviceContext::IsValid() const { return painter_ != nullptr; }

CPen CQtDeviceContext::SelectPen(const CPen& pen) {
  const CPen previous = pen_;
  pen_ = pen;
  return previous;
}

CBrush CQtDeviceContext::SelectBrush(const CBrush& brush) {
  const CBrush previous = brush_;
  brush_ = brush;
  return previous;
}

void CQtDeviceContext::Ellipse(const RECT& bounds) { DrawFigure(bounds, Figure::Ellipse, {}); }

void CQtDeviceContext::RoundRect(const RECT& bounds, int ellipseWidth, int ellipseHeight) {
  DrawFigure(bounds, Figure::RoundRect,
             Corners{static_cast<double>(std::max(ellipseWidth, 0)), static_cast<double>(std::max(ellipseHeight, 0))});
}

void CQtDeviceContext::Rectangle(const RECT& bounds) { DrawFigure(bounds, Figure::Rectangle, {}); }

void CQtDeviceContext::FillSolidRect(const RECT& bounds, COLORREF color) {
  if (!painter_ || bounds.right <= bounds.left || bounds.bottom <= bounds.top) return;
  const std::int64_t left = LimitCoordinate(bounds.left);
  const std::int64_t top = LimitCoordinate(bounds.top);
  const std::int64_t right = LimitCoordinate(bounds.right);
  const std::int64_t bottom = LimitCoordinate(bounds.bottom);
  if (right <= left || bottom <= top) return;
  painter_->fillRect(QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                           static_cast<int>(bottom - top)),
                     ToQColor(color));
}

QPainterPath CQtDeviceContext::FigurePath(Figure figure, const QRectF& box, Corners corners) {
  QPainterPath path;
  switch (figure) {
    case Figure::Ellipse: path.addEllipse(box); break;
    case Figure::RoundRect: path.addRoundedRect(box, corners.width / 2, corners.height / 2, Qt::AbsoluteSize); break;
    case Figure::Rectangle: path.addRect(box); break;
  }
  return path;
}

// The outline is the band between the figure's outer edge and the same figure one pen width
// inside it; the brush fills what lies within the band. Aliased filling takes a pixel when its
// centre is inside, so the two never overlap and neither leaves the outer edge.
void CQtDeviceContext::DrawFigure(const RECT& bounds, Figure figure, Corners corners) {
  if (!painter_) return;
  const Edges frame = NormalizedEdges(bounds);
  if (frame.IsEmpty()) return;

  const int penWidth = DrawnPenWidth(pen_);
  Edges outer = frame;
  if (pen_.style == PS_NULL) {
    outer = frame.Grown(0, -1);
  } else if (pen_.style != PS_INSIDEFRAME) {
    // A plain pen is centred on the figure's edge, so a wide one reaches outside the bounds.
    const int outside = (penWidth - 1) / 2;
    outer = frame.Grown(outside, penWidth - 1 - outside);
  }
  const bool hasOutline = pen_.style != PS_NULL;
  const Edges inner = hasOutline ? outer.Grown(-penWidth, -penWidth) : outer;
  const Corners innerCorners = hasOutline ? Corners{std::max(corners.width - 2.0 * penWidth, 0.0),
                                                    std::max(corners.height - 2.0 * penWidth, 0.0)}
                                          : corners;

  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  QPainterPath innerPath;
  if (!inner.IsEmpty()) innerPath = FigurePath(figure, inner.ToRectF(), innerCorners);
  if (!brush_.hollow && !innerPath.isEmpty()) painter_->fillPath(innerPath, ToQColor(brush_.color));
  if (hasOutline && !outer.IsEmpty()) {
    QPainterPath band = FigurePath(figure, outer.ToRectF(), corners);
    band.addPath(innerPath);
    band.setFillRule(Qt::OddEvenFill);
    painter_->fillPath(band, ToQColor(pen_.color));
  }
  painter_->restore();
}
