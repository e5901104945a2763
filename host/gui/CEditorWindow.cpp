/*
 * Runs the editor's main window: a page list beside the page canvases, or a hint while no site is
 * open. Menu actions call methods that change the CSiteEditor, mostly through RunStep, which turns
 * an exception into a message. The editor reports what changed to OnSiteChange, which passes it to
 * the live preview, the canvases and the page list. UpdateState then derives the enabled actions,
 * the title and the status line from the editor and the current page. The preview, canvases and
 * list model all work on the editor, so CloseSite detaches them before it is destroyed.
 */
#include "host/gui/CEditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <exception>

#include "host/base/HostError.h"
#include "host/gui/CLivePreview.h"
#include "host/gui/CPageCanvas.h"
#include "host/gui/CPageListModel.h"
#include "host/gui/CPagePropertiesDialog.h"
#include "host/gui/CPageViews.h"
#include "host/gui/FailureText.h"
#include "host/gui/PageNotShown.h"
#include "host/gui/PathText.h"
#include "host/gui/SitePublishing.h"
#include "host/gui/ToolbarPicture.h"
#include "host/plugins/CPluginSet.h"
#include "host/plugins/PluginFolder.h"
#include "host/publish/IndexPage.h"
#include "host/site/CSiteEditor.h"
#include "host/site/SiteInit.h"
#include "platform/qt/QtConversions.h"

namespace fs = std::filesystem;

namespace {

// The size the window opens with when the screen has room for it.
constexpr QSize kPreferredSize{1100, 760};
constexpr int kPageListWidth = 200;

// Writes left, top, then width × height: a box from 10, 20 to 110, 70 reads "10, 20, 100 × 50".
// The subtraction is done in 64 bits, so that edges far apart on both sides of zero cannot
// overflow.
QString BoxText(const RECT& box) {
  return QStringLiteral("%1, %2, %3 × %4")
      .arg(box.left)
      .arg(box.top)
      .arg(qint64{box.right} - box.left)
      .arg(qint64{box.bottom} - box.top);
}

QString FileNameOf(const CSiteEditor& editor, std::size_t page) {
  return QString::fromStdString(editor.Site().pages.at(page).file);
}

}  // namespace

// The order of the build steps matters: BuildActions adds its actions to the list that
// BuildPageList makes, BuildMenus places those actions, and UpdateState touches all of them, so it
// comes last. The warnings stream is kept by reference and must outlive the window.
CEditorWindow::CEditorWindow(CPluginSet& plugins, std::ostream& warnings, QWidget* parent)
    : QMainWindow(parent),
      plugins_(plugins),
      warnings_(warnings),
      pageOpener_([](const fs::path& page) { return OpenWithDesktop(page); }),
      folderChooser_([this] { return ChoosePublishFolder(); }),
      addressOpener_([](const std::string& address) { return OpenAddressWithDesktop(address); }) {
  emptyLabel_ = new QLabel(QStringLiteral("Open a site file to edit its pages: File, Open Site..."), this);
  emptyLabel_->setAlignment(Qt::AlignCenter);
  stack_ = new QStackedWidget(this);
  stack_->addWidget(emptyLabel_);
  BuildPageList();
  setCentralWidget(stack_);
  BuildActions();
  BuildMenus();
  BuildPluginActions();
  FitToScreen(kPreferredSize);
  UpdateState();
}

// The body runs before the members and Qt's child widgets are destroyed, so the site is taken down
// in CloseSite's order and not in that of the declarations.
CEditorWindow::~CEditorWindow() { CloseSite(); }

void CEditorWindow::BuildPageList() {
  pageModel_ = new CPageListModel(this);
  pageList_ = new QListView;
  pageList_->setModel(pageModel_);
  // Rows of one height are laid out without measuring each: a list of any length fills at once.
  pageList_->setUniformItemSizes(true);
  pageList_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Leaves the double click free for the page's properties, which BuildActions connects to it.
  pageList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With this policy the context menu is made of the list's own actions, which BuildActions adds.
  pageList_->setContextMenuPolicy(Qt::ActionsContextMenu);
  pageList_->setAccessibleName(QStringLiteral("Pages"));
  views_ = new CPageViews;
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(pageList_);
  splitter->addWidget(views_);
  splitter->setStretchFactor(1, 1);
  // The preferred 1100 pixels are split into 200 for the list and 900 for the page; the splitter
  // scales both to the width it really gets.
  splitter->setSizes({kPageListWidth, kPreferredSize.width() - kPageListWidth});
  siteArea_ = splitter;
  stack_->addWidget(siteArea_);
  // The selection model comes with setModel. Setting another model later would bring a new one and
  // leave this connection on the old.
  connect(pageList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid() && editor_ != nullptr && !followingPages_) {
              ShowPage(static_cast<std::size_t>(current.row()));
            }
          });
  // Canvases are made by the views, not here, so each new one is announced and wired to the window
  // then.
  connect(views_, &CPageViews::canvasMade, this, &CEditorWindow::ConnectCanvas);
}

void CEditorWindow::FitToScreen(QSize wanted) {
  // Never beyond the screen, whatever its size and scale (QT_SCALE_FACTOR makes it smaller),
  // its frame included once the window has one.
  const QScreen* screen = this->screen();
  if (screen == nullptr) return resize(wanted);
  const QRect available = screen->availableGeometry();
  // Zero until the window has a frame, as both sizes are the same before that.
  const QSize frame = frameGeometry().size() - size();
  // With 1024 × 728 available and a frame of 4 × 30, a wanted 1100 × 760 becomes 1020 × 698; a
  // smaller wish is kept.
  resize(wanted.boundedTo(available.size() - frame));
  if (isVisible() && !available.contains(frameGeometry())) move(available.topLeft());
}

void CEditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Show events come again, for instance after the window was hidden; fitting once leaves the size
  // the user has chosen since.
  if (fitted_) return;
  fitted_ = true;
  // The frame is known once the window shows.
  FitToScreen(size());
}

// Also runs with no site open: from the destructor, and when the first site is opened.
void CEditorWindow::CloseSite() {
  // The preview publishes what the editor holds.
  preview_.reset();
  // The canvases draw the editor's objects: they go first.
  views_->SetEditor(nullptr);
  pageModel_->SetEditor(nullptr);
  editor_.reset();
}

// Takes only methods that return void. Those that return bool, such as Save and Undo, do not match
// this pointer type and are connected by hand in BuildActions, where the signal ignores their
// result.
QAction* CEditorWindow::MakeAction(const QString& text, const QKeySequence& shortcut, void (CEditorWindow::*slot)()) {
  auto* action = new QAction(text, this);
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, slot);
  return action;
}

void CEditorWindow::BuildActions() {
  newAction_ = MakeAction(QStringLiteral("&New Site..."), QKeySequence::New, &CEditorWindow::NewSiteFromDialog);
  newAction_->setToolTip(QStringLiteral("Make a new site in a folder, one that publishes at once, and open it"));
  openAction_ = MakeAction(QStringLiteral("&Open Site..."), QKeySequence::Open, &CEditorWindow::OpenFromDialog);
  saveAction_ = new QAction(QStringLiteral("&Save"), this);
  saveAction_->setShortcut(QKeySequence::Save);
  connect(saveAction_, &QAction::triggered, this, &CEditorWindow::Save);
  saveAsAction_ = MakeAction(QStringLiteral("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                             &CEditorWindow::SaveAsFromDialog);
  publishAction_ = new QAction(QStringLiteral("&Publish..."), this);
  publishAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(publishAction_, &QAction::triggered, this, &CEditorWindow::Publish);
  previewAction_ = new QAction(QStringLiteral("Pre&view"), this);
  previewAction_->setShortcut(QKeySequence(Qt::Key_F5));
  previewAction_->setToolTip(QStringLiteral("Show the page in the browser; it follows every change you make (F5)"));
  connect(previewAction_, &QAction::triggered, this, &CEditorWindow::Preview);
  quitAction_ = new QAction(QStringLiteral("&Quit"), this);
  quitAction_->setShortcut(QKeySequence::Quit);
  // Quitting closes the window like its close button does, so closeEvent asks about unsaved
  // changes here too.
  connect(quitAction_, &QAction::triggered, this, &QWidget::close);

  undoAction_ = new QAction(QStringLiteral("&Undo"), this);
  undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(undoAction_, &QAction::triggered, this, &CEditorWindow::Undo);
  redoAction_ = new QAction(QStringLiteral("&Redo"), this);
  redoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  connect(redoAction_, &QAction::triggered, this, &CEditorWindow::Redo);

  addPageAction_ = new QAction(QStringLiteral("&Add Page..."), this);
  connect(addPageAction_, &QAction::triggered, this, &CEditorWindow::AddPage);
  renamePageAction_ = new QAction(QStringLiteral("&Rename Page..."), this);
  renamePageAction_->setShortcut(QKeySequence(Qt::Key_F2));
  connect(renamePageAction_, &QAction::triggered, this, &CEditorWindow::RenamePage);
  removePageAction_ = new QAction(QStringLiteral("Re&move Page"), this);
  connect(removePageAction_, &QAction::triggered, this, &CEditorWindow::RemovePage);
  pagePropertiesAction_ = new QAction(QStringLiteral("Page &Properties..."), this);
  pagePropertiesAction_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
  connect(pagePropertiesAction_, &QAction::triggered, this, &CEditorWindow::EditPageProperties);
  // These are the same action objects as in the Page menu, so enabling or disabling one in
  // UpdateState holds for both places.
  pageList_->addActions({addPageAction_, renamePageAction_, removePageAction_, pagePropertiesAction_});
  // The first press has already made the row current and shown its page, so the method can go by
  // the current page and needs no index from the signal.
  connect(pageList_, &QListView::doubleClicked, this, &CEditorWindow::EditPageProperties);
}

void CEditorWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addActions({newAction_, openAction_, saveAction_, saveAsAction_, publishAction_, previewAction_});
  file->addSeparator();
  file->addAction(quitAction_);
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addActions({undoAction_, redoAction_});
  QMenu* page = menuBar()->addMenu(QStringLiteral("&Page"));
  page->addActions({addPageAction_, renamePageAction_, removePageAction_, pagePropertiesAction_});

  QToolBar* const siteToolbar = addToolBar(QStringLiteral("Site"));
  siteToolbar->setObjectName(QStringLiteral("siteToolbar"));
  siteToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  siteToolbar->addActions({newAction_, openAction_, saveAction_, publishAction_, previewAction_});
  siteToolbar->addSeparator();
  siteToolbar->addActions({undoAction_, redoAction_});
}

void CEditorWindow::BuildPluginActions() {
  QToolBar* toolbar = addToolBar(QStringLiteral("Objects"));
  toolbar->setObjectName(QStringLiteral("objectToolbar"));
  toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  std::vector<fs::path> files;
  try {
    files = ListPluginFiles(plugins_.Folder());
  } catch (const std::exception& error) {
    statusBar()->showMessage(QString::fromStdString(error.what()));
    // Without a list of plug-ins there is no Insert menu and no placing, but sites can still be
    // opened, saved and published.
    return;
  }
  QMenu* insert = menuBar()->addMenu(QStringLiteral("&Insert"));
  for (const fs::path& file : files) {
    try {
      const CPluginLibrary& library = plugins_.Shared(file);
      auto* action = new QAction(ToolbarIconOf(library), ToQString(library.GetToolbarText()), this);
      action->setCheckable(true);
      action->setToolTip(QStringLiteral("Place a new %1 object: click on the page, or drag to draw its box")
                             .arg(ToQString(library.GetToolbarText())));
      // The toggled signal also comes when code changes the check mark, not only on a click. Code
      // that must not start or stop placing blocks the action's signals first.
      connect(action, &QAction::toggled, this, [this, action](bool checked) { StartPlacing(action, checked); });
      toolbar->addAction(action);
      insert->addAction(action);
      // StartPlacing uses this address later, so the library must stay in place in plugins_ for as
      // long as the window has its actions.
      pluginActions_.push_back({action, &library});
    } catch (const std::exception& error) {
      // A file that cannot be loaded is left off the toolbar; the others still work.
      statusBar()->showMessage(QString::fromStdString(error.what()));
    }
  }
}

// Compares the whole text. If two plug-ins share it, the first one listed is found; null means
// that none has it.
QAction* CEditorWindow::PlacingAction(const QString& toolbarText) const {
  for (const PluginAction& entry : pluginActions_) {
    if (entry.action->text() == toolbarText) return entry.action;
  }
  return nullptr;
}

CPageCanvas* CEditorWindow::Canvas(std::size_t page) const { return views_->Canvas(page); }

CPageCanvas* CEditorWindow::CurrentCanvas() const { return views_->CurrentCanvas(); }

std::optional<std::size_t> CEditorWindow::CurrentPage() const { return views_->CurrentPage(); }

QScrollArea* CEditorWindow::PageScrollArea(std::size_t page) const { return views_->ScrollArea(page); }

// The site is read completely into a new editor first. If that throws, or the first page cannot be
// loaded, the site already open is untouched.
void CEditorWindow::OpenSite(const fs::path& siteFile) { OpenSite(std::make_unique<CSiteEditor>(plugins_, siteFile)); }

void CEditorWindow::OpenSite(std::unique_ptr<CSiteEditor> editor) {
  // The first page shows at once: what is wrong with its records keeps the site from opening.
  editor->LoadPage(0);
  EndPlacing();
  // Must come before the assignment below, which destroys the old editor while the views and the
  // preview would still refer to it. From here on the old site is gone.
  CloseSite();
  editor_ = std::move(editor);
  ShowSite();
}

void CEditorWindow::ShowSite() {
  // Set before the first page is shown, so that edits, undo and redo reach the views from the
  // start.
  editor_->SetChangeListener([this](const SiteChange& change) { OnSiteChange(change); });
  pageModel_->SetEditor(editor_.get());
  views_->SetEditor(editor_.get());
  ShowPage(0);
  UpdateState();
}

// Returns null when no site is open or the page number is past the end; otherwise the canvas now
// shown.
CPageCanvas* CEditorWindow::ShowPage(std::size_t page) {
  if (editor_ == nullptr || page >= editor_->PageCount()) return nullptr;
  // Placing belongs to the page being left, so it ends while that page is still the current one.
  EndPlacing();
  CPageCanvas* canvas = views_->Show(page);
  const QModelIndex row = pageModel_->index(static_cast<int>(page));
  // Changing the row calls ShowPage once more through the list's handler. That inner call finds
  // the row already current and goes no deeper.
  if (pageList_->currentIndex() != row) pageList_->setCurrentIndex(row);
  UpdateState();
  return canvas;
}

void CEditorWindow::ConnectCanvas(CPageCanvas* canvas) {
  connect(canvas, &CPageCanvas::layoutChanged, this, &CEditorWindow::UpdateState);
  connect(canvas, &CPageCanvas::selectionChanged, this, &CEditorWindow::UpdateStatus);
  connect(canvas, &CPageCanvas::placingEnded, this, &CEditorWindow::EndPlacing);
  // The page number is asked of the canvas when the request comes: one captured here would go
  // stale once pages are inserted or removed before it.
  connect(canvas, &CPageCanvas::editRequested, this,
          [this, canvas](std::size_t index) { EditObject(canvas->Page(), index); });
  connect(canvas, &CPageCanvas::failed, this,
          [this](const QString& why) { ShowError(QStringLiteral("The object could not be placed."), why); });
}

void CEditorWindow::OnSiteChange(const SiteChange& change) {
  if (preview_) {
    // A record the sheet wrote is seen on disk too; its object may name it only now.
    const bool onePage = change.kind == SiteChange::Kind::kObjects || change.kind == SiteChange::Kind::kRecords;
    // A number limits the change to that page, and nullopt stands for the whole site: an object
    // moved on page 2 passes 2, while removing page 2 passes nullopt.
    preview_->SiteChanged(onePage ? std::optional<std::size_t>(change.page) : std::nullopt);
  }
  switch (change.kind) {
    case SiteChange::Kind::kObjects:
      // Undo and Redo show the page they change.
      if (CPageCanvas* canvas = CurrentPage() == change.page ? CurrentCanvas() : ShowPage(change.page)) {
        // The canvas takes in the changed objects before the selection is set, so that the
        // selection refers to the objects as they now are.
        canvas->Refresh();
        canvas->Select(change.object);
      }
      break;
    // Objects of several pages can use the same record, so every canvas is redrawn and not only
    // that of change.page.
    case SiteChange::Kind::kRecords: RefreshCanvases(); break;
    case SiteChange::Kind::kPageInserted:
      FollowPages([&] {
        views_->PageInserted(change.page);
        pageModel_->PageInserted(change.page);
      });
      ShowPage(change.page);
      break;
    case SiteChange::Kind::kPageRemoved:
      FollowPages([&] {
        views_->PageRemoved(change.page);
        pageModel_->PageRemoved(change.page);
      });
      // The index now belongs to the page that followed the removed one, or to none if that was
      // the last. Of 3 pages, removing page 2 leaves a count of 2, and min(2, 1) shows page 1. At
      // least one page must be left, or the unsigned count would wrap.
      ShowPage(std::min(change.page, editor_->PageCount() - 1));
      break;
    case SiteChange::Kind::kPageChanged:
      pageModel_->PageChanged(change.page);
      views_->PageChanged(change.page);
      ShowPage(change.page);
      break;
  }
  UpdateState();
}

void CEditorWindow::FollowPages(const std::function<void()>& update) {
  // The list's current row moves while its rows do; the page shown is chosen afterwards.
  followingPages_ = true;
  // With the flag set, the list's row handler does nothing; otherwise it would call ShowPage while
  // the views and the list disagree about the page numbers.
  update();
  followingPages_ = false;
}

// Works everything out afresh and keeps no state of its own, so it can follow any change, a failed
// step included. It ends with UpdateStatus, which rewrites or clears the status line: a message
// that is to stay must be shown after this call.
void CEditorWindow::UpdateState() {
  const bool open = editor_ != nullptr;
  stack_->setCurrentWidget(open ? siteArea_ : static_cast<QWidget*>(emptyLabel_));
  for (QAction* action : {saveAction_, saveAsAction_, publishAction_, previewAction_, addPageAction_}) {
    action->setEnabled(open);
  }
  const bool page = open && CurrentPage().has_value();
  renamePageAction_->setEnabled(page);
  pagePropertiesAction_->setEnabled(page);
  // The only page of a site cannot be removed from the window; OnSiteChange counts on one being
  // left.
  removePageAction_->setEnabled(page && editor_->PageCount() > 1);
  for (const PluginAction& entry : pluginActions_) entry.action->setEnabled(CurrentCanvas() != nullptr);
  UpdateHistoryActions();
  if (open) {
    setWindowFilePath(PathText(editor_->Site().siteFile));
    // Qt shows the [*] as an asterisk while the window is marked modified and hides it otherwise;
    // without it the mark has no place in the title.
    setWindowTitle(QStringLiteral("%1[*] - zvhost").arg(PathText(editor_->Site().siteFile.filename())));
    setWindowModified(editor_->IsDirty());
  } else {
    setWindowTitle(QStringLiteral("zvhost"));
  }
  UpdateStatus();
}

void CEditorWindow::UpdateHistoryActions() {
  const bool undo = editor_ != nullptr && editor_->CanUndo();
  const bool redo = editor_ != nullptr && editor_->CanRedo();
  undoAction_->setEnabled(undo);
  redoAction_->setEnabled(redo);
  const auto named = [](const QString& action, bool possible, const std::string& step) {
    // Both texts go in with one arg call, so a percent sign in a step's name is not taken for a
    // placeholder.
    return possible ? QStringLiteral("%1 %2").arg(action, QString::fromStdString(step)) : action;
  };
  // The name is asked for only when there is a step. As undo is false without an editor, this also
  // keeps the null pointer from being used.
  undoAction_->setToolTip(named(QStringLiteral("Undo"), undo, undo ? editor_->UndoName() : std::string()));
  redoAction_->setToolTip(named(QStringLiteral("Redo"), redo, redo ? editor_->RedoName() : std::string()));
}

void CEditorWindow::UpdateStatus() {
  const CPageCanvas* canvas = CurrentCanvas();
  // The line describes a selected object. With no site, no canvas or no selection, an older
  // message is cleared so that it does not seem to be about the present state.
  if (editor_ == nullptr || canvas == nullptr || !canvas->Selected()) return statusBar()->clearMessage();
  const ObjectDescription& object = editor_->Description(canvas->Page(), *canvas->Selected());
  // Filled in one call, so that an id which happens to contain something like %3 is shown as it
  // stands.
  statusBar()->showMessage(
      QStringLiteral("%1 (%2): %3")
          .arg(QString::fromStdString(object.id), QString::fromStdString(object.plugin), BoxText(object.rect)));
}

void CEditorWindow::RefreshCanvases() {
  for (CPageCanvas* canvas : views_->Canvases()) canvas->Refresh();
}

// Receives both directions of the check mark: unchecking stops placing, checking starts it with
// that plug-in. The other actions are unchecked, so at most one stays checked.
void CEditorWindow::StartPlacing(QAction* action, bool checked) {
  CPageCanvas* canvas = CurrentCanvas();
  if (!checked) {
    if (canvas != nullptr && canvas->IsPlacing()) canvas->StopPlacing();
    return;
  }
  for (const PluginAction& entry : pluginActions_) {
    if (entry.action != action && entry.action->isChecked()) {
      // Without the blocker, unchecking the other action would call this method again with checked
      // false and stop the canvas's placing.
      const QSignalBlocker blocker(entry.action);
      entry.action->setChecked(false);
    }
  }
  const auto found = std::find_if(pluginActions_.begin(), pluginActions_.end(),
                                  [action](const PluginAction& entry) { return entry.action == action; });
  if (canvas == nullptr || found == pluginActions_.end()) {
    // There is no page to place on, so the check mark is taken back, again without a signal that
    // would lead here.
    const QSignalBlocker blocker(action);
    action->setChecked(false);
    return;
  }
  canvas->StartPlacing(found->library);
  statusBar()->showMessage(
      QStringLiteral("Click on the page to place a new %1 object, or drag to draw its box; Esc cancels.")
          .arg(action->text()));
}

// Resets both sides of placing, the check marks and the canvases, whichever side ended it: the
// canvas through placingEnded, or the window before a page switch, an undo or a publish. With
// nothing being placed, only the status line is refreshed.
void CEditorWindow::EndPlacing() {
  for (const PluginAction& entry : pluginActions_) {
    const QSignalBlocker blocker(entry.action);
    entry.action->setChecked(false);
  }
  for (CPageCanvas* canvas : views_->Canvases()) {
    if (canvas->IsPlacing()) {
      // Keeps a placingEnded sent during StopPlacing from calling EndPlacing again.
      const QSignalBlocker blocker(canvas);
      canvas->StopPlacing();
    }
  }
  UpdateStatus();
}

// Returns false when the step threw. The steps run from Qt's signals, and Qt does not support
// exceptions that leave a slot, so they end here.
bool CEditorWindow::RunStep(const QString& what, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (...) {
    // CurrentFailureText takes no argument and reads the exception being handled, so it has to be
    // called inside the catch block.
    ShowError(what, CurrentFailureText());
    // The step may have got part of the way before it threw, so everything is drawn again from
    // what the editor holds now.
    RefreshCanvases();
    UpdateState();
    return false;
  }
}

// The result tells whether the editing ran without a failure, not whether anything changed: a
// cancelled sheet also gives true. Only saved decides on the message.
bool CEditorWindow::EditObject(std::size_t page, std::size_t index) {
  if (editor_ == nullptr) return false;
  const ObjectDescription description = editor_->Description(page, index);
  bool saved = false;
  // The sheet is modal to this window; the object changes only when it ends with OK.
  const bool ran = RunStep(
      QStringLiteral("The object %1 could not be edited.").arg(QString::fromStdString(description.id)),
      [&] { saved = editor_->Edit(page, index, [this](CExtensionInterface& object) { object.Properties(this); }); });
  if (saved) {
    // The description is read again, so that the record named is the one the object has after the
    // edit. Dereferencing it relies on Edit returning true only for an object that has a record.
    statusBar()->showMessage(
        QStringLiteral("Saved the record %1").arg(PathText(*editor_->Description(page, index).record)));
  }
  return ran;
}

bool CEditorWindow::Undo() {
  if (editor_ == nullptr || !editor_->CanUndo()) return false;
  EndPlacing();
  // The views are not touched here: the editor reports the change, and OnSiteChange shows the page
  // and selects the object.
  return RunStep(QStringLiteral("The step could not be taken back."), [this] { editor_->Undo(); });
}

bool CEditorWindow::Redo() {
  if (editor_ == nullptr || !editor_->CanRedo()) return false;
  EndPlacing();
  return RunStep(QStringLiteral("The step could not be done again."), [this] { editor_->Redo(); });
}

bool CEditorWindow::AddPage() {
  if (editor_ == nullptr) return false;
  // No page index goes with the check, as the new page has none yet; EditPageProperties passes the
  // index of the page being edited.
  CPagePropertiesDialog dialog(
      QStringLiteral("Add Page"), editor_->Layout().NewPageProperties(),
      [this](const PageProperties& page) { editor_->Layout().CheckPageFile(page.file); }, this);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The page goes in right after the current one: page 1 gives index 2. With none current it goes
  // to the end, so of 3 pages 2 + 1 gives 3.
  const std::size_t after = CurrentPage().value_or(editor_->PageCount() - 1) + 1;
  return RunStep(QStringLiteral("The page could not be added."), [&] { editor_->AddPage(after, dialog.Properties()); });
}

bool CEditorWindow::RenamePage() {
  const std::optional<std::size_t> page = CurrentPage();
  if (editor_ == nullptr || !page) return false;
  // SetPageProperties takes the full set, so the present values are fetched and only the file name
  // is replaced.
  PageProperties properties = editor_->Layout().PropertiesOf(*page);
  bool accepted = false;
  const QString file = QInputDialog::getText(this, QStringLiteral("Rename Page"), QStringLiteral("File name:"),
                                             QLineEdit::Normal, QString::fromStdString(properties.file), &accepted);
  if (!accepted) return false;
  properties.file = file.trimmed().toStdString();
  // The input box checks nothing itself, unlike the properties dialog, which is given a check. If
  // the editor refuses the name, its exception is shown by RunStep.
  return RunStep(QStringLiteral("The page could not be renamed."),
                 [&] { editor_->SetPageProperties(*page, properties); });
}

bool CEditorWindow::RemovePage() {
  const std::optional<std::size_t> page = CurrentPage();
  if (editor_ == nullptr || !page) return false;
  // Taken before the step, as afterwards the index belongs to another page or to none.
  const QString file = FileNameOf(*editor_, *page);
  if (!RunStep(QStringLiteral("The page could not be removed."), [&] { editor_->RemovePage(*page); })) return false;
  statusBar()->showMessage(QStringLiteral("Removed the page %1; its content file and records stay.").arg(file));
  return true;
}

bool CEditorWindow::EditPageProperties() {
  const std::optional<std::size_t> page = CurrentPage();
  if (editor_ == nullptr || !page) return false;
  const std::size_t index = *page;
  CPagePropertiesDialog dialog(
      QStringLiteral("Page Properties"), editor_->Layout().PropertiesOf(index),
      [this, index](const PageProperties& properties) { editor_->Layout().CheckPageFile(properties.file, index); },
      this);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The dialog is modal, so the user could not change pages meanwhile and the index still names
  // the page that was opened.
  return RunStep(QStringLiteral("The page could not be changed."),
                 [&] { editor_->SetPageProperties(index, dialog.Properties()); });
}

// A false result matters to AskToSaveChanges: it stops the closing or opening that would otherwise
// drop the unsaved changes.
bool CEditorWindow::Save() {
  if (editor_ == nullptr) return false;
  if (!RunStep(QStringLiteral("The site could not be saved."), [this] { editor_->Save(); })) return false;
  // New objects name their records now; what the pages show is as it was.
  if (preview_) preview_->SiteSaved();
  // Clears the modified mark in the title; it comes before the message because it rewrites the
  // status line.
  UpdateState();
  statusBar()->showMessage(QStringLiteral("Saved %1").arg(PathText(editor_->Site().siteFile)));
  return true;
}

bool CEditorWindow::SaveAs(const fs::path& siteFile) {
  if (editor_ == nullptr) return false;
  if (!RunStep(QStringLiteral("The site could not be saved as %1.").arg(PathText(siteFile)),
               [&] { editor_->SaveAs(siteFile); })) {
    return false;
  }
  // The site's files are named from another folder now.
  if (preview_) preview_->SiteChanged(std::nullopt);
  UpdateState();
  statusBar()->showMessage(QStringLiteral("Saved %1").arg(PathText(editor_->Site().siteFile)));
  return true;
}

void CEditorWindow::SaveAsFromDialog() {
  if (editor_ == nullptr) return;
  QFileDialog dialog(this, QStringLiteral("Save Site As"), PathText(editor_->Site().siteFile),
                     QStringLiteral("Site files (*.json);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added to a name typed without a suffix: "shop" is saved as "shop.json".
  dialog.setDefaultSuffix(QStringLiteral("json"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  SaveAs(PathOfText(dialog.selectedFiles().front()));
}

std::optional<fs::path> CEditorWindow::ChooseFolder(const QString& title, const fs::path& start,
                                                    const QString& accept) {
  // A folder dialog in which a new folder can be made: a site is made, and published, into an
  // empty folder.
  QFileDialog dialog(this, title, PathText(start));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setLabelText(QFileDialog::Accept, accept);
  // Cancelling gives nullopt, on which the callers stop without a message.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return PathOfText(dialog.selectedFiles().front());
}

std::optional<fs::path> CEditorWindow::ChoosePublishFolder() {
  // Needs an open site, which Publish checks before it asks for a folder. The first time the
  // dialog starts in the site file's folder, later in the folder chosen last.
  const fs::path start = lastPublishFolder_.empty() ? editor_->Site().siteFile.parent_path() : lastPublishFolder_;
  return ChooseFolder(QStringLiteral("Publish into Folder"), start, QStringLiteral("Publish"));
}

// Replaces the open site without asking; NewSiteFromDialog asks about unsaved changes beforehand.
bool CEditorWindow::NewSite(const fs::path& folder) {
  SiteInitResult made;
  try {
    made = InitSite(folder);
    OpenSite(made.siteFile);
  } catch (...) {
    ShowError(QStringLiteral("No site could be made in %1.").arg(PathText(folder)), CurrentFailureText());
    return false;
  }
  statusBar()->showMessage(QStringLiteral("Made the site %1").arg(PathText(made.siteFile)));
  if (!made.kept.empty()) {
    QStringList kept;
    for (const fs::path& file : made.kept) kept.append(PathText(file));
    QMessageBox::information(this, QStringLiteral("New Site"),
                             QStringLiteral("%1 held files of a site already, which are kept as they were:\n\n%2")
                                 .arg(PathText(folder), kept.join(QLatin1Char('\n'))));
  }
  return true;
}

void CEditorWindow::NewSiteFromDialog() {
  if (!AskToSaveChanges()) return;
  // Starts beside the open site's folder: for /sites/shop/site.json that is /sites. With no site
  // open it is the home folder.
  const fs::path start =
      editor_ ? editor_->Site().siteFile.parent_path().parent_path() : fs::path(QDir::homePath().toStdString());
  const std::optional<fs::path> folder = ChooseFolder(QStringLiteral("New Site"), start, QStringLiteral("Make Site"));
  if (folder) NewSite(*folder);
}

// Returns true once the pages are published, even if there is no index page or the desktop could
// not show it.
bool CEditorWindow::Publish() {
  if (editor_ == nullptr) return false;
  EndPlacing();
  const std::optional<fs::path> folder = folderChooser_();
  if (!folder) return false;
  // Kept before publishing starts, so that a failed or stopped run offers the same folder next
  // time.
  lastPublishFolder_ = *folder;
  std::optional<PublishSummary> summary;
  try {
    summary = PublishWithProgress(this, plugins_, warnings_, editor_->Site(), *folder);
  } catch (...) {
    ShowError(QStringLiteral("The site could not be published into %1.").arg(PathText(*folder)), CurrentFailureText());
    return false;
  }
  // Three outcomes are told apart: an exception is a failure, an empty summary means the run was
  // stopped, and a filled one lists the published pages.
  if (!summary) {
    statusBar()->showMessage(QStringLiteral("Publishing stopped; %1 is as it was.").arg(PathText(*folder)));
    return false;
  }
  statusBar()->showMessage(
      QStringLiteral("Published %1 pages into %2").arg(summary->pages.size()).arg(PathText(*folder)));
  const std::optional<fs::path> index = IndexPageOf(summary->pages);
  if (!index) return true;
  const DesktopOpenResult shown = pageOpener_(*index);
  if (!MayHaveOpened(shown)) {
    QMessageBox::information(this, QStringLiteral("Published"), PageNotShown(*folder, *index, shown));
  }
  return true;
}

bool CEditorWindow::Preview() {
  if (editor_ == nullptr) return false;
  EndPlacing();
  // A running preview is published again and kept, so pressing F5 repeatedly does not start
  // another one.
  if (preview_) {
    preview_->PublishNow();
  } else {
    statusBar()->showMessage(QStringLiteral("Publishing the site for its preview..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // If the constructor throws, preview_ stays null and the next call tries afresh. RunStep turns
    // the exception into false, so the cursor is restored on failure as well.
    const bool started = RunStep(QStringLiteral("The site could not be previewed."),
                                 [this] { preview_ = std::make_unique<CLivePreview>(plugins_, *editor_, warnings_); });
    QApplication::restoreOverrideCursor();
    if (!started) return false;
  }
  const std::optional<std::size_t> page = CurrentPage();
  // With no current page, an empty file name is passed in place of a page's.
  const std::string address = preview_->AddressOf(page ? editor_->Site().pages.at(*page).file : std::string());
  statusBar()->showMessage(
      QStringLiteral("Previewing at %1; the page follows your changes.").arg(QString::fromStdString(address)));
  const DesktopOpenResult shown = addressOpener_(address);
  if (!MayHaveOpened(shown)) {
    QMessageBox::information(this, QStringLiteral("Preview"), PreviewNotShown(address, shown));
  }
  return true;
}

void CEditorWindow::OpenFromDialog() {
  if (!AskToSaveChanges()) return;
  const QString start = editor_ ? PathText(editor_->Site().siteFile.parent_path()) : QString();
  const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Open Site"), start,
                                                    QStringLiteral("Site files (*.json);;All files (*)"));
  if (file.isEmpty()) return;
  try {
    OpenSite(PathOfText(file));
  } catch (...) {
    ShowError(QStringLiteral("The site %1 could not be opened.").arg(file), CurrentFailureText());
  }
}

// True means that the caller may drop the open site: nothing was unsaved, the changes were saved,
// or the user discarded them.
bool CEditorWindow::AskToSaveChanges() {
  if (editor_ == nullptr || !editor_->IsDirty()) return true;
  const QMessageBox::StandardButton answer = QMessageBox::question(
      this, QStringLiteral("zvhost"),
      QStringLiteral("The site %1 has changed. Save the changes?").arg(PathText(editor_->Site().siteFile.filename())),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  // A save that fails counts like Cancel, so the changes are still there to be saved elsewhere.
  if (answer == QMessageBox::Save) return Save();
  return answer == QMessageBox::Discard;
}

void CEditorWindow::closeEvent(QCloseEvent* event) {
  if (AskToSaveChanges()) {
    // Its server stops with the window.
    preview_.reset();
    event->accept();
  } else {
    // An ignored close event keeps the window open, so Cancel or a failed save also stops Quit.
    event->ignore();
  }
}

void CEditorWindow::ShowError(const QString& what, const QString& why) {
  // The box blocks until it is dismissed, so what a caller does next, such as RunStep's redrawing,
  // happens after the user has seen the message.
  QMessageBox::critical(this, QStringLiteral("zvhost"), what + QStringLiteral("\n\n") + why);
}
