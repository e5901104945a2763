#pragma once
// zvhost's editor window for a site: the list of its pages beside the page shown, a canvas on
// which the objects draw themselves; menus and a toolbar to start, open, save, publish and
// preview the site, to take steps back and do them again, to add, rename, remove and describe
// pages, and to place a new object of each plug-in, shown with the plug-in's own toolbar
// picture and text.

#include <QMainWindow>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/DesktopShell.h"

class CLivePreview;
class CPageCanvas;
class CPageListModel;
class CPageViews;
class CPluginLibrary;
class CPluginSet;
class CSiteEditor;
struct SiteChange;
class QAction;
class QLabel;
class QListView;
class QScrollArea;
class QStackedWidget;

class CEditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  using PageOpener = std::function<DesktopOpenResult(const std::filesystem::path& page)>;
  using FolderChooser = std::function<std::optional<std::filesystem::path>()>;
  using AddressOpener = std::function<DesktopOpenResult(const std::string& address)>;

  // Publishing writes its warnings to `warnings`, one line each.
  CEditorWindow(CPluginSet& plugins, std::ostream& warnings, QWidget* parent = nullptr);
  ~CEditorWindow() override;

  // Opens the site in place of the one shown, with its first page; throws CHostError, or
  // CArchiveException for a malformed record of the first page, and then keeps the site it had.
  void OpenSite(const std::filesystem::path& siteFile);
  // The same for a site read already.
  void OpenSite(std::unique_ptr<CSiteEditor> editor);
  // Null while no site is open.
  CSiteEditor* Editor() const { return editor_.get(); }
  // Shows the page, its view made the first time; answers its canvas, null when its objects
  // could not be loaded (the view says why).
  CPageCanvas* ShowPage(std::size_t page);
  // Null for a page not shown yet.
  CPageCanvas* Canvas(std::size_t page) const;
  CPageCanvas* CurrentCanvas() const;
  std::optional<std::size_t> CurrentPage() const;
  QScrollArea* PageScrollArea(std::size_t page) const;
  QListView* PageList() const { return pageList_; }
  // The action that places an object of the plug-in whose toolbar text this is; null if none.
  QAction* PlacingAction(const QString& toolbarText) const;

  // Each shows what failed in a message box and answers whether it succeeded.
  //
  // Makes a new site in the folder, as zvhost init does, and opens it; files of a site that
  // the folder holds already are kept, and the user reads which.
  bool NewSite(const std::filesystem::path& folder);
  bool Save();
  bool SaveAs(const std::filesystem::path& siteFile);
  bool Publish();
  // Serves the site live, if it is not served yet, and shows the current page in the browser;
  // the page follows every change from then on, until the site or the window closes.
  bool Preview();
  bool EditObject(std::size_t page, std::size_t index);
  bool Undo();
  bool Redo();
  // Page Properties for a page added after the one shown; answers whether one was added.
  bool AddPage();
  bool RenamePage();
  bool RemovePage();
  bool EditPageProperties();

  // Where a published site's first page is shown: the desktop's browser to begin with.
  void SetPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }
  // Asks for the folder to publish into: a folder dialog to begin with.
  void SetPublishFolderChooser(FolderChooser chooser) { folderChooser_ = std::move(chooser); }
  // Where Preview shows the page: the desktop's browser to begin with.
  void SetAddressOpener(AddressOpener opener) { addressOpener_ = std::move(opener); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct PluginAction {
    QAction* action;
    const CPluginLibrary* library;
  };

  QAction* MakeAction(const QString& text, const QKeySequence& shortcut, void (CEditorWindow::*slot)());
  void BuildActions();
  void BuildMenus();
  void BuildPluginActions();
  void BuildPageList();
  void FitToScreen(QSize wanted);
  void ShowSite();
  void CloseSite();
  void OnSiteChange(const SiteChange& change);
  // Runs an update of the page list and the views after the editor's pages changed.
  void FollowPages(const std::function<void()>& update);
  void ConnectCanvas(CPageCanvas* canvas);
  void UpdateState();
  void UpdateHistoryActions();
  void UpdateStatus();
  void RefreshCanvases();
  void StartPlacing(QAction* action, bool checked);
  void EndPlacing();
  // False when the user chose to keep the window as it is.
  bool AskToSaveChanges();
  void OpenFromDialog();
  void NewSiteFromDialog();
  void SaveAsFromDialog();
  void ShowError(const QString& what, const QString& why);
  // Runs the editor's step, showing what failed in a message box; answers whether it ran.
  bool RunStep(const QString& what, const std::function<void()>& step);
  std::optional<std::filesystem::path> ChooseFolder(const QString& title, const std::filesystem::path& start,
                                                    const QString& accept);
  std::optional<std::filesystem::path> ChoosePublishFolder();

  CPluginSet& plugins_;
  std::ostream& warnings_;
  std::unique_ptr<CSiteEditor> editor_;
  QStackedWidget* stack_ = nullptr;
  QLabel* emptyLabel_ = nullptr;
  QWidget* siteArea_ = nullptr;
  QListView* pageList_ = nullptr;
  CPageListModel* pageModel_ = nullptr;
  CPageViews* views_ = nullptr;
  QAction* newAction_ = nullptr;
  QAction* openAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* publishAction_ = nullptr;
  QAction* previewAction_ = nullptr;
  QAction* quitAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* addPageAction_ = nullptr;
  QAction* renamePageAction_ = nullptr;
  QAction* removePageAction_ = nullptr;
  QAction* pagePropertiesAction_ = nullptr;
  std::vector<PluginAction> pluginActions_;
  PageOpener pageOpener_;
  FolderChooser folderChooser_;
  AddressOpener addressOpener_;
  // While the site is previewed.
  std::unique_ptr<CLivePreview> preview_;
  std::filesystem::path lastPublishFolder_;
  // Whether the window was fitted to the screen with its frame, the first time it showed.
  bool fitted_ = false;
  bool followingPages_ = false;
};
