#pragma once
// One page of the site in the editor window: a white page on which every object draws its
// own preview in its box, in the order of the page. The mouse selects, moves and resizes
// boxes (never below the object's minimum size), a double click opens the object's
// property sheet, and in placing mode a click or a drawn box places a new object. A press
// that moves no further than the platform's drag distance is a click.

#include <QWidget>
#include <cstddef>
#include <optional>

#include "host/site/LayoutGeometry.h"

class CPluginLibrary;
class CSiteEditor;

class CPageCanvas : public QWidget {
  Q_OBJECT

 public:
  CPageCanvas(CSiteEditor& editor, std::size_t page, QWidget* parent = nullptr);

  std::size_t Page() const { return page_; }
  // The page now stands at this place among the site's pages, or its file name changed.
  void SetPage(std::size_t page);
  std::optional<std::size_t> Selected() const { return selected_; }
  void Select(std::optional<std::size_t> index);
  // The next click or drawn box on the page places an object of the library.
  void StartPlacing(const CPluginLibrary* library);
  void StopPlacing();
  bool IsPlacing() const { return placing_ != nullptr; }
  // Takes the page's size and pictures again after its objects changed.
  void Refresh();

  // The space around the objects that the page offers for more, and its smallest size.
  static constexpr int kMargin = 200;
  static constexpr QSize kSmallestPage{1024, 768};

 signals:
  void selectionChanged(std::optional<std::size_t> index);
  // An object's box changed, or an object was placed or removed.
  void layoutChanged();
  void placed(std::size_t index);
  // Placing mode ended, with an object placed or without.
  void placingEnded();
  void editRequested(std::size_t index);
  // An operation of the site failed; the message says what.
  void failed(const QString& message);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Drag {
    BoxHit hit;
    RECT start;
    SIZE minimum;
    QPoint origin;
    // Whether the mouse went further than a click and the box follows it.
    bool moving = false;
  };

  void PaintObjects(QPainter& painter, const QRect& exposed);
  void PaintSelection(QPainter& painter);
  void UpdateCursor(const QPoint& position);
  void UpdateAccessibleName();
  void DragTo(const QPoint& position);
  void Place(const QPoint& from, const QPoint& to);
  void MoveSelectedBy(int dx, int dy);
  void RemoveSelected();
  QSize PageSize() const;

  CSiteEditor& editor_;
  std::size_t page_;
  std::optional<std::size_t> selected_;
  std::optional<Drag> drag_;
  const CPluginLibrary* placing_ = nullptr;
  std::optional<QPoint> placeFrom_;
  QPoint placeTo_;
};
