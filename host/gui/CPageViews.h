#pragma once
// The pages of the site in the editor window, one shown at a time: each page's view (its
// canvas in a scroll area of its own, which keeps where the page was scrolled to) is made the
// first time the page is shown, its objects loaded from their records then, so that a site of
// any size opens at once. A page whose objects cannot be loaded shows why instead.

#include <QStackedWidget>
#include <cstddef>
#include <optional>
#include <vector>

class CPageCanvas;
class CSiteEditor;
class QScrollArea;

class CPageViews : public QStackedWidget {
  Q_OBJECT

 public:
  explicit CPageViews(QWidget* parent = nullptr);

  // The site whose pages are shown, none at first; every view made so far goes.
  void SetEditor(CSiteEditor* editor);
  // Shows the page, its view made first when it has none; answers its canvas, or null when
  // its objects could not be loaded.
  CPageCanvas* Show(std::size_t page);
  std::optional<std::size_t> CurrentPage() const { return current_; }
  // Null for a page whose view is not made yet.
  CPageCanvas* Canvas(std::size_t page) const;
  CPageCanvas* CurrentCanvas() const;
  QScrollArea* ScrollArea(std::size_t page) const;
  // The canvases made so far, in the order of the pages.
  std::vector<CPageCanvas*> Canvases() const;

  // The editor's pages changed; the views follow.
  void PageInserted(std::size_t page);
  void PageRemoved(std::size_t page);
  void PageChanged(std::size_t page);

 signals:
  // A canvas was made, for the window to hear it.
  void canvasMade(CPageCanvas* canvas);

 private:
  struct View {
    QWidget* widget = nullptr;
    CPageCanvas* canvas = nullptr;
  };

  View Make(std::size_t page);
  void Renumber(std::size_t from);

  CSiteEditor* editor_ = nullptr;
  QWidget* blank_ = nullptr;
  // One per page of the editor; empty until the page is first shown.
  std::vector<View> views_;
  std::optional<std::size_t> current_;
};
