#pragma once
// zvhost's editor window for a site: the pages as tabs, each a page canvas on which the
// objects draw themselves; a toolbar to open, save and publish the site and to place a new
// object of each plug-in, shown with the plug-in's own toolbar picture and text.

#include <QMainWindow>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

class CPageCanvas;
class CPluginLibrary;
class CPluginSet;
class CSiteEditor;
class QAction;
class QLabel;
class QStackedWidget;
class QTabWidget;

class CEditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Answers whether the page could be shown.
  using PageOpener = std::function<bool(const std::filesystem::path& page)>;
  using FolderChooser = std::function<std::optional<std::filesystem::path>()>;

  // Publishing writes its warnings to `warnings`, one line each.
  CEditorWindow(CPluginSet& plugins, std::ostream& warnings, QWidget* parent = nullptr);
  ~CEditorWindow() override;

  // Opens the site in place of the one shown; throws CHostError, or CArchiveException for a
  // malformed record, and then keeps the site it had.
  void OpenSite(const std::filesystem::path& siteFile);
  // Null while no site is open.
  CSiteEditor* Editor() const { return editor_.get(); }
  CPageCanvas* Canvas(std::size_t page) const;
  CPageCanvas* CurrentCanvas() const;
  // The action that places an object of the plug-in whose toolbar text this is; null if none.
  QAction* PlacingAction(const QString& toolbarText) const;

  // Each shows what failed in a message box and answers whether it succeeded.
  bool Save();
  bool Publish();
  bool EditObject(std::size_t page, std::size_t index);

  // Where a published site's first page is shown: the desktop's browser to begin with.
  void SetPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }
  // Asks for the folder to publish into: a folder dialog to begin with.
  void SetPublishFolderChooser(FolderChooser chooser) { folderChooser_ = std::move(chooser); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct PluginAction {
    QAction* action;
    const CPluginLibrary* library;
  };

  void BuildActions();
  void BuildPluginActions();
  void ShowSite();
  void CloseSite();
  void UpdateState();
  void UpdateStatus();
  void RefreshCanvases();
  void StartPlacing(QAction* action, bool checked);
  void EndPlacing();
  // False when the user chose to keep the window as it is.
  bool AskToSaveChanges();
  void OpenFromDialog();
  void ShowError(const QString& what, const QString& why);
  std::optional<std::filesystem::path> ChoosePublishFolder();

  CPluginSet& plugins_;
  std::ostream& warnings_;
  std::unique_ptr<CSiteEditor> editor_;
  QStackedWidget* stack_ = nullptr;
  QLabel* emptyLabel_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::vector<CPageCanvas*> canvases_;
  QAction* openAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* publishAction_ = nullptr;
  QAction* quitAction_ = nullptr;
  std::vector<PluginAction> pluginActions_;
  PageOpener pageOpener_;
  FolderChooser folderChooser_;
  std::filesystem::path lastPublishFolder_;
};
