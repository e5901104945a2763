#pragma once
// The menu item dialog: the caption, icon, link and target of one item, added or edited. What
// it shows and what the link becomes is its form's; the dialog moves the controls' values into
// the form's fields before each rule and shows the fields after it.

#include <QString>
#include <functional>
#include <optional>

#include "framework/icons/CMenuItemIconSource.h"
#include "framework/ui/CDialog.h"
#include "framework/ui/rules/CMenuItemForm.h"

class CHistoryCombo;
class CIconComboBox;
class CSelectPageDlg;

class CAddChildItemDlg : public CDialog, public CMenuItemForm {
  Q_OBJECT

 public:
  // Varneth's dialog: "(None)" and the Font Awesome icons.
  explicit CAddChildItemDlg(QWidget* parent = nullptr);
  // Orbalis's: "(none)" and the icons of m_strIconFont, as the plug-in lists and draws them.
  explicit CAddChildItemDlg(CMenuItemIconSource icons, QWidget* parent = nullptr);
  ~CAddChildItemDlg() override;

  // The icon font whose icons are offered, and the library it may lie in (Orbalis).
  CString m_strIconFont;
  CString m_strFontLibraryFolder;

  // Runs the Select Page dialog and answers how it ended (its DoModal by default).
  using SelectPageRunner = std::function<int(CSelectPageDlg& dialog)>;
  void SetSelectPageRunner(SelectPageRunner runner) { selectPage_ = std::move(runner); }
  // Asks for a file to link to; the empty text when the user cancels (the system's file-open
  // dialog by default).
  using FileChooser = std::function<QString(QWidget* parent, const QString& filter)>;
  void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  QWidget* CreateControl(const CControlTemplate& control, QWidget& parent) override;

 private:
  void OnTextChange();
  void OnLinkTypeChange();
  void OnSelectPage();
  void OnBookmarkChange();
  void OnTargetTypeChange();
  void OnIconChange();
  void OnBrowse();
  void ConnectHandlers();
  void FillIconList();
  // Shows the fields: the bookmarks and every value, which controls show, which are enabled,
  // the link label and where the focus goes.
  void ShowFields();
  void ShowControls();

  std::optional<CMenuItemIconSource> icons_;
  SelectPageRunner selectPage_;
  FileChooser chooseFile_;
};
