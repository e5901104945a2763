#include "host/gui/CEditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>
#include <exception>

#include "host/base/HostError.h"
#include "host/gui/CPageCanvas.h"
#include "host/gui/SitePublishing.h"
#include "host/gui/ToolbarPicture.h"
#include "host/plugins/CPluginSet.h"
#include "host/plugins/PluginFolder.h"
#include "host/publish/IndexPage.h"
#include "host/site/CSiteEditor.h"
#include "platform/DesktopShell.h"
#include "platform/qt/QtConversions.h"

namespace fs = std::filesystem;

namespace {

QString TextOf(const fs::path& path) { return QFile::decodeName(path.c_str()); }

fs::path PathOf(const QString& text) { return fs::path(QFile::encodeName(text).toStdString()); }

QString Describe(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return QString::fromStdString(error.what());
  } catch (...) {
    return QStringLiteral("an unknown failure");
  }
}

QString BoxText(const RECT& box) {
  return QStringLiteral("%1, %2, %3 × %4")
      .arg(box.left)
      .arg(box.top)
      .arg(qint64{box.right} - box.left)
      .arg(qint64{box.bottom} - box.top);
}

}  // namespace

CEditorWindow::CEditorWindow(CPluginSet& plugins, std::ostream& warnings, QWidget* parent)
    : QMainWindow(parent),
      plugins_(plugins),
      warnings_(warnings),
      pageOpener_([](const fs::path& page) { return MayHaveOpened(OpenWithDesktop(page)); }),
      folderChooser_([this] { return ChoosePublishFolder(); }) {
  emptyLabel_ = new QLabel(QStringLiteral("Open a site file to edit its pages: File, Open Site..."), this);
  emptyLabel_->setAlignment(Qt::AlignCenter);
  tabs_ = new QTabWidget(this);
  tabs_->setDocumentMode(true);
  stack_ = new QStackedWidget(this);
  stack_->addWidget(emptyLabel_);
  stack_->addWidget(tabs_);
  setCentralWidget(stack_);
  BuildActions();
  BuildPluginActions();
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    EndPlacing();
    UpdateStatus();
  });
  resize(1100, 760);
  UpdateState();
}

CEditorWindow::~CEditorWindow() { CloseSite(); }

void CEditorWindow::CloseSite() {
  // The canvases draw the editor's objects: they go first.
  canvases_.clear();
  while (tabs_->count() > 0) {
    QWidget* page = tabs_->widget(0);
    tabs_->removeTab(0);
    delete page;
  }
  editor_.reset();
}

void CEditorWindow::BuildActions() {
  openAction_ = new QAction(QStringLiteral("&Open Site..."), this);
  openAction_->setShortcut(QKeySequence::Open);
  connect(openAction_, &QAction::triggered, this, &CEditorWindow::OpenFromDialog);
  saveAction_ = new QAction(QStringLiteral("&Save"), this);
  saveAction_->setShortcut(QKeySequence::Save);
  connect(saveAction_, &QAction::triggered, this, &CEditorWindow::Save);
  publishAction_ = new QAction(QStringLiteral("&Publish..."), this);
  publishAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(publishAction_, &QAction::triggered, this, &CEditorWindow::Publish);
  quitAction_ = new QAction(QStringLiteral("&Quit"), this);
  quitAction_->setShortcut(QKeySequence::Quit);
  connect(quitAction_, &QAction::triggered, this, &QWidget::close);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(openAction_);
  file->addAction(saveAction_);
  file->addAction(publishAction_);
  file->addSeparator();
  file->addAction(quitAction_);

  QToolBar* toolbar = addToolBar(QStringLiteral("Site"));
  toolbar->setObjectName(QStringLiteral("siteToolbar"));
  toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolbar->addAction(openAction_);
  toolbar->addAction(saveAction_);
  toolbar->addAction(publishAction_);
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
      connect(action, &QAction::toggled, this, [this, action](bool checked) { StartPlacing(action, checked); });
      toolbar->addAction(action);
      insert->addAction(action);
      pluginActions_.push_back({action, &library});
    } catch (const std::exception& error) {
      // A file that cannot be loaded is left off the toolbar; the others still work.
      statusBar()->showMessage(QString::fromStdString(error.what()));
    }
  }
}

QAction* CEditorWindow::PlacingAction(const QString& toolbarText) const {
  for (const PluginAction& entry : pluginActions_) {
    if (entry.action->text() == toolbarText) return entry.action;
  }
  return nullptr;
}

CPageCanvas* CEditorWindow::Canvas(std::size_t page) const {
  return page < canvases_.size() ? canvases_[page] : nullptr;
}

CPageCanvas* CEditorWindow::CurrentCanvas() const {
  const int current = tabs_->currentIndex();
  return current < 0 ? nullptr : Canvas(static_cast<std::size_t>(current));
}

void CEditorWindow::OpenSite(const fs::path& siteFile) {
  auto editor = std::make_unique<CSiteEditor>(plugins_, siteFile);
  EndPlacing();
  CloseSite();
  editor_ = std::move(editor);
  ShowSite();
}

void CEditorWindow::ShowSite() {
  const SiteDescription& site = editor_->Site();
  for (std::size_t page = 0; page < site.pages.size(); ++page) {
    auto* canvas = new CPageCanvas(*editor_, page);
    auto* scroll = new QScrollArea;
    scroll->setWidget(canvas);
    scroll->setBackgroundRole(QPalette::Dark);
    const QString file = QString::fromStdString(site.pages[page].file);
    tabs_->addTab(scroll, file);
    tabs_->setTabToolTip(tabs_->count() - 1, ToQString(site.pages[page].title));
    canvases_.push_back(canvas);
    connect(canvas, &CPageCanvas::layoutChanged, this, &CEditorWindow::UpdateState);
    connect(canvas, &CPageCanvas::selectionChanged, this, &CEditorWindow::UpdateStatus);
    connect(canvas, &CPageCanvas::placingEnded, this, &CEditorWindow::EndPlacing);
    connect(canvas, &CPageCanvas::editRequested, this, [this, page](std::size_t index) { EditObject(page, index); });
    connect(canvas, &CPageCanvas::failed, this,
            [this](const QString& why) { ShowError(QStringLiteral("The object could not be placed."), why); });
  }
  UpdateState();
}

void CEditorWindow::UpdateState() {
  const bool open = editor_ != nullptr;
  stack_->setCurrentWidget(open ? static_cast<QWidget*>(tabs_) : emptyLabel_);
  saveAction_->setEnabled(open);
  publishAction_->setEnabled(open);
  for (const PluginAction& entry : pluginActions_) entry.action->setEnabled(open);
  if (open) {
    setWindowFilePath(TextOf(editor_->Site().siteFile));
    setWindowTitle(QStringLiteral("%1[*] - zvhost").arg(TextOf(editor_->Site().siteFile.filename())));
    setWindowModified(editor_->IsDirty());
  } else {
    setWindowTitle(QStringLiteral("zvhost"));
  }
  UpdateStatus();
}

void CEditorWindow::UpdateStatus() {
  const CPageCanvas* canvas = CurrentCanvas();
  if (editor_ == nullptr || canvas == nullptr || !canvas->Selected()) return statusBar()->clearMessage();
  const ObjectDescription& object = editor_->Description(canvas->Page(), *canvas->Selected());
  statusBar()->showMessage(
      QStringLiteral("%1 (%2): %3")
          .arg(QString::fromStdString(object.id), QString::fromStdString(object.plugin), BoxText(object.rect)));
}

void CEditorWindow::RefreshCanvases() {
  for (CPageCanvas* canvas : canvases_) canvas->Refresh();
}

void CEditorWindow::StartPlacing(QAction* action, bool checked) {
  CPageCanvas* canvas = CurrentCanvas();
  if (!checked) {
    if (canvas != nullptr && canvas->IsPlacing()) canvas->StopPlacing();
    return;
  }
  for (const PluginAction& entry : pluginActions_) {
    if (entry.action != action && entry.action->isChecked()) {
      const QSignalBlocker blocker(entry.action);
      entry.action->setChecked(false);
    }
  }
  const auto found = std::find_if(pluginActions_.begin(), pluginActions_.end(),
                                  [action](const PluginAction& entry) { return entry.action == action; });
  if (canvas == nullptr || found == pluginActions_.end()) {
    const QSignalBlocker blocker(action);
    action->setChecked(false);
    return;
  }
  canvas->StartPlacing(found->library);
  statusBar()->showMessage(
      QStringLiteral("Click on the page to place a new %1 object, or drag to draw its box; Esc cancels.")
          .arg(action->text()));
}

void CEditorWindow::EndPlacing() {
  for (const PluginAction& entry : pluginActions_) {
    const QSignalBlocker blocker(entry.action);
    entry.action->setChecked(false);
  }
  for (CPageCanvas* canvas : canvases_) {
    if (canvas->IsPlacing()) {
      const QSignalBlocker blocker(canvas);
      canvas->StopPlacing();
    }
  }
  UpdateStatus();
}

bool CEditorWindow::EditObject(std::size_t page, std::size_t index) {
  if (editor_ == nullptr) return false;
  const ObjectDescription description = editor_->Description(page, index);
  try {
    // The sheet is modal to this window; the object changes only when it ends with OK.
    const bool saved = editor_->Edit(page, index, [this](CExtensionInterface& object) { object.Properties(this); });
    RefreshCanvases();
    UpdateState();
    if (saved) {
      statusBar()->showMessage(
          QStringLiteral("Saved the record %1").arg(TextOf(*editor_->Description(page, index).record)));
    }
    return true;
  } catch (...) {
    ShowError(QStringLiteral("The object %1 could not be edited.").arg(QString::fromStdString(description.id)),
              Describe(std::current_exception()));
    RefreshCanvases();
    UpdateState();
    return false;
  }
}

bool CEditorWindow::Save() {
  if (editor_ == nullptr) return false;
  try {
    editor_->Save();
  } catch (...) {
    ShowError(QStringLiteral("The site could not be saved."), Describe(std::current_exception()));
    return false;
  }
  UpdateState();
  statusBar()->showMessage(QStringLiteral("Saved %1").arg(TextOf(editor_->Site().siteFile)));
  return true;
}

std::optional<fs::path> CEditorWindow::ChoosePublishFolder() {
  const fs::path start = lastPublishFolder_.empty() ? editor_->Site().siteFile.parent_path() : lastPublishFolder_;
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Publish into Folder"), TextOf(start));
  if (folder.isEmpty()) return std::nullopt;
  return PathOf(folder);
}

bool CEditorWindow::Publish() {
  if (editor_ == nullptr) return false;
  EndPlacing();
  const std::optional<fs::path> folder = folderChooser_();
  if (!folder) return false;
  lastPublishFolder_ = *folder;
  std::optional<PublishSummary> summary;
  try {
    summary = PublishWithProgress(this, plugins_, warnings_, editor_->Site(), *folder);
  } catch (...) {
    ShowError(QStringLiteral("The site could not be published into %1.").arg(TextOf(*folder)),
              Describe(std::current_exception()));
    return false;
  }
  if (!summary) {
    statusBar()->showMessage(QStringLiteral("Publishing stopped; %1 is as it was.").arg(TextOf(*folder)));
    return false;
  }
  statusBar()->showMessage(
      QStringLiteral("Published %1 pages into %2").arg(summary->pages.size()).arg(TextOf(*folder)));
  const std::optional<fs::path> index = IndexPageOf(summary->pages);
  if (index && !pageOpener_(*index)) {
    QMessageBox::information(this, QStringLiteral("zvhost"),
                             QStringLiteral("The site is published into %1, but the desktop has no browser to show "
                                            "%2 in. Open it in a browser.")
                                 .arg(TextOf(*folder), TextOf(*index)));
  }
  return true;
}

void CEditorWindow::OpenFromDialog() {
  if (!AskToSaveChanges()) return;
  const QString start = editor_ ? TextOf(editor_->Site().siteFile.parent_path()) : QString();
  const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Open Site"), start,
                                                    QStringLiteral("Site files (*.json);;All files (*)"));
  if (file.isEmpty()) return;
  try {
    OpenSite(PathOf(file));
  } catch (...) {
    ShowError(QStringLiteral("The site %1 could not be opened.").arg(file), Describe(std::current_exception()));
  }
}

bool CEditorWindow::AskToSaveChanges() {
  if (editor_ == nullptr || !editor_->IsDirty()) return true;
  const QMessageBox::StandardButton answer =
      QMessageBox::question(this, QStringLiteral("zvhost"),
                            QStringLiteral("The layout of %1 has changed. Save the changes?")
                                .arg(TextOf(editor_->Site().siteFile.filename())),
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return Save();
  return answer == QMessageBox::Discard;
}

void CEditorWindow::closeEvent(QCloseEvent* event) {
  if (AskToSaveChanges()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void CEditorWindow::ShowError(const QString& what, const QString& why) {
  QMessageBox::critical(this, QStringLiteral("zvhost"), what + QStringLiteral("\n\n") + why);
}
