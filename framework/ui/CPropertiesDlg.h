#pragma once
// The General page of both plug-ins' property sheets: the menu in a tree under the root node
// "Menu", with buttons to add, edit, delete, copy, paste and move items, and dragging; in
// Orbalis also the choice of icon font and of inline SVG icons. The page works on copies: the
// caller sets the fields before the sheet opens and reads them back only after OK.

#include <functional>
#include <optional>

#include "framework/CMenuItemArray.h"
#include "framework/CXmlDocument.h"
#include "framework/icons/CMenuItemIconSource.h"
#include "framework/ui/CPropertyPage.h"
#include "framework/ui/rules/MenuTreeMoves.h"

class CAddChildItemDlg;
class CClipboard;
class CMenuTreeCtrl;
class QTreeWidgetItem;

class CPropertiesDlg : public CPropertyPage {
  Q_OBJECT

 public:
  // Varneth's page: 16-pixel tree icons, the Font Awesome icons in the item dialog.
  explicit CPropertiesDlg(QWidget* parent = nullptr);
  // Orbalis's page: the "Icon Font Library" group, tree icons sized by the screen's density,
  // and the icons of the chosen font as the plug-in lists and draws them.
  explicit CPropertiesDlg(CMenuItemIconSource icons, QWidget* parent = nullptr);
  ~CPropertiesDlg() override;

  // The parsed site structure the item dialog links pages of; not owned, may be none.
  const CXmlDocument* m_pSiteStructure = nullptr;
  // Orbalis: the chosen icon font (in and out), the library folder (in only), inline SVG.
  CString m_strIconFont;
  CString m_strFontLibraryFolder;
  BOOL m_bInlineSVG = FALSE;
  // In: the menu to edit. Out, after OK: the menu as the tree shows it.
  CMenuItemArray m_MenuItems;

  // Runs an item dialog the page opens and answers how it ended (its DoModal by default).
  using ItemDialogRunner = std::function<int(CAddChildItemDlg& dialog)>;
  void SetItemDialogRunner(ItemDialogRunner runner) { runItemDialog_ = std::move(runner); }
  // The clipboard Copy and Paste use (the desktop's by default).
  void SetClipboard(CClipboard& clipboard) { clipboard_ = &clipboard; }

  CMenuTreeCtrl* Tree() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  QWidget* CreateControl(const CControlTemplate& control, QWidget& parent) override;

 private:
  void OnAdd();
  void OnEdit();
  void OnDelete();
  void OnCopy();
  void OnPaste();
  void OnMove(MenuTreeMove move);
  void OnIconFontChoice();
  void UpdateButtons();
  void UpdatePasteButton();
  void ConnectHandlers();
  void ShowMenu(const std::vector<CMenuItem>& items);
  void FillIconFonts(const CString& remembered);
  // An item dialog for this page's plug-in, with the site structure and icon font.
  std::unique_ptr<CAddChildItemDlg> MakeItemDialog();
  QTreeWidgetItem* SelectedNode() const;
  bool IsOrbalis() const { return icons_.has_value(); }

  std::optional<CMenuItemIconSource> icons_;
  ItemDialogRunner runItemDialog_;
  CClipboard* clipboard_;
};
