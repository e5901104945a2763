/*
 * The views stand in a vector with the same indexes as the editor's pages, and Show fills an entry
 * on first use. After the editor inserts or removes a page, the matching report shifts the vector,
 * the current page and the page number each canvas holds. Canvases keep a reference to the editor,
 * so SetEditor must drop them before the old editor is destroyed.
 */
#include "host/gui/CPageViews.h"

#include <QLabel>
#include <QScrollArea>

#include "host/gui/CPageCanvas.h"
#include "host/gui/FailureText.h"
#include "host/site/CSiteEditor.h"

CPageViews::CPageViews(QWidget* parent) : QStackedWidget(parent), blank_(new QWidget(this)) { addWidget(blank_); }

void CPageViews::SetEditor(CSiteEditor* editor) {
  setCurrentWidget(blank_);
  // Deleting a widget also takes it out of the stack, and the null of a page not yet shown is
  // harmless to delete. The blank page is made current first so that no other view comes up
  // meanwhile.
  for (const View& view : views_) delete view.widget;
  views_.clear();
  current_.reset();
  editor_ = editor;
  if (editor_ != nullptr) views_.resize(editor_->PageCount());
}

CPageViews::View CPageViews::Make(std::size_t page) {
  View view;
  try {
    editor_->LoadPage(page);
  } catch (...) {
    auto* failure =
        new QLabel(QStringLiteral("The page %1 cannot be shown.\n\n%2")
                       .arg(QString::fromStdString(editor_->Site().pages[page].file), CurrentFailureText()));
    failure->setAlignment(Qt::AlignCenter);
    failure->setWordWrap(true);
    failure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view.widget = failure;
    // The view has a widget but no canvas, so a later Show brings up this same message without
    // loading again.
    return view;
  }
  view.canvas = new CPageCanvas(*editor_, page);
  auto* scroll = new QScrollArea;
  scroll->setWidget(view.canvas);
  scroll->setBackgroundRole(QPalette::Dark);
  view.widget = scroll;
  // The view is not stored yet at this point, so a listener must use the canvas it is handed;
  // Canvas(page) still answers null.
  emit canvasMade(view.canvas);
  return view;
}

CPageCanvas* CPageViews::Show(std::size_t page) {
  // This reference is held while Make runs, so a listener of canvasMade must not add or remove
  // pages, which could move the entries.
  View& view = views_.at(page);
  if (view.widget == nullptr) {
    view = Make(page);
    addWidget(view.widget);
  }
  current_ = page;
  setCurrentWidget(view.widget);
  return view.canvas;
}

CPageCanvas* CPageViews::Canvas(std::size_t page) const { return page < views_.size() ? views_[page].canvas : nullptr; }

CPageCanvas* CPageViews::CurrentCanvas() const { return current_ ? Canvas(*current_) : nullptr; }

QScrollArea* CPageViews::ScrollArea(std::size_t page) const {
  // The cast answers null for a failure label as well as for a view not made yet.
  return page < views_.size() ? qobject_cast<QScrollArea*>(views_[page].widget) : nullptr;
}

std::vector<CPageCanvas*> CPageViews::Canvases() const {
  std::vector<CPageCanvas*> canvases;
  for (const View& view : views_) {
    if (view.canvas != nullptr) canvases.push_back(view.canvas);
  }
  return canvases;
}

void CPageViews::Renumber(std::size_t from) {
  for (std::size_t page = from; page < views_.size(); ++page) {
    if (views_[page].canvas != nullptr) views_[page].canvas->SetPage(page);
  }
}

void CPageViews::PageInserted(std::size_t page) {
  views_.insert(views_.begin() + static_cast<std::ptrdiff_t>(page), View{});
  // With page 2 shown, an insertion at 2 makes it page 3, and the same view stays on screen.
  if (current_ && *current_ >= page) ++*current_;
  Renumber(page + 1);
}

void CPageViews::PageRemoved(std::size_t page) {
  // A page put back by Undo is shown anew; its objects are the same.
  delete views_.at(page).widget;
  views_.erase(views_.begin() + static_cast<std::ptrdiff_t>(page));
  if (current_ == page) {
    current_.reset();
    setCurrentWidget(blank_);
  } else if (current_ && *current_ > page) {
    --*current_;
  }
  // The page that followed the removed one now has its index, so renumbering starts there.
  Renumber(page);
}

void CPageViews::PageChanged(std::size_t page) {
  if (CPageCanvas* canvas = Canvas(page)) canvas->SetPage(page);
}
