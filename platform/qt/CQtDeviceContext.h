#pragma once
// A device context that draws with QPainter on whatever it was opened on: an image, a widget
// in its paint event, or a painter someone else holds. Drawing is aliased, as on the original
// platform, and keeps its meanings: a figure covers its bounds with the right and bottom edges
// excluded, an inside-frame pen stays within the bounds, a null pen leaves the fill one pixel
// short on the right and bottom, and a pen of width 0 draws one pixel wide.

#include <memory>

#include "platform/CDeviceContext.h"

class QPaintDevice;
class QPainter;
class QPainterPath;
class QRectF;

class CQtDeviceContext : public CDeviceContext {
 public:
  // Paints on the device until destroyed. A null device, or one that cannot be painted on,
  // gives a context that draws nothing.
  explicit CQtDeviceContext(QPaintDevice* device);
  // Paints through a painter that stays the caller's; its state is left as found.
  explicit CQtDeviceContext(QPainter& painter);
  ~CQtDeviceContext() override;
  CQtDeviceContext(const CQtDeviceContext&) = delete;
  CQtDeviceContext& operator=(const CQtDeviceContext&) = delete;

  bool IsValid() const;

  CPen SelectPen(const CPen& pen) override;
  CBrush SelectBrush(const CBrush& brush) override;
  CPen GetCurrentPen() const override { return pen_; }
  CBrush GetCurrentBrush() const override { return brush_; }

  void Ellipse(const RECT& bounds) override;
  // Corner ellipses larger than the figure are reduced to its size; negative ones count as 0.
  void RoundRect(const RECT& bounds, int ellipseWidth, int ellipseHeight) override;
  void Rectangle(const RECT& bounds) override;
  void FillSolidRect(const RECT& bounds, COLORREF color) override;

 private:
  enum class Figure { Ellipse, RoundRect, Rectangle };
  struct Corners {
    double width = 0;
    double height = 0;
  };

  void DrawFigure(const RECT& bounds, Figure figure, Corners corners);
  static QPainterPath FigurePath(Figure figure, const QRectF& box, Corners corners);

  std::unique_ptr<QPainter> ownPainter_;
  QPainter* painter_ = nullptr;
  CPen pen_;
  CBrush brush_;
};
