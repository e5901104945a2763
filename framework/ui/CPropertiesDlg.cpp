/*
 * Edits a menu as a tree of nodes. OnInitDialog builds the nodes from m_MenuItems, the button
 * handlers then work on the tree, and OnOK collects the nodes back into m_MenuItems; a paste
 * replaces m_MenuItems at once as well. Add, edit, delete and move act on SelectedNode, which may
 * be null or the root. Whether icons_ holds a value decides which plug-in's behaviour the page
 * has. The handlers need the controls, so none may run before Create has made them.
 */
#include "framework/ui/CPropertiesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "framework/MenuClipboardPayload.h"
#include "framework/ui/CAddChildItemDlg.h"
#include "framework/ui/CDataExchange.h"
#include "framework/ui/CMenuTreeCtrl.h"
#include "framework/ui/ChildSignals.h"
#include "framework/ui/MenuTreeIcons.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/rules/GeneralPageTemplate.h"
#include "framework/ui/rules/IconFontChoices.h"
#include "framework/ui/rules/MenuTreeButtons.h"
#include "framework/ui/rules/MenuTreeItems.h"
#include "framework/ui/rules/TreeIconSize.h"
#include "platform/CClipboard.h"
#include "platform/CScreen.h"
#include "platform/qt/QtConversions.h"

namespace {

constexpr char16_t kCopyFailed[] = u"The menu could not be copied: the clipboard is not available.";
constexpr char16_t kPasteUnreadable[] = u"The clipboard holds no menu that can be read.";

// What the item dialog's OK gives the item; the caption's second copy follows the caption.
void TakeDialogFields(const CAddChildItemDlg& dialog, CMenuItem& item) {
  item.m_strText = item.m_strTextCopy = dialog.m_strText;
  item.m_strURL = dialog.m_strURL;
  item.m_strTarget = dialog.m_strTarget;
  item.m_strIcon = dialog.m_strIcon;
}

}  // namespace

// icons_ stays empty, which makes IsOrbalis false: the icon font and inline SVG fields are not
// exchanged, no font list is filled and the tree icons have the fixed size.
CPropertiesDlg::CPropertiesDlg(QWidget* parent)
    : CPropertyPage(VarnethGeneralPageTemplate(), parent),
      runItemDialog_([](CAddChildItemDlg& dialog) { return dialog.DoModal(); }),
      clipboard_(&CClipboard::System()) {}

CPropertiesDlg::CPropertiesDlg(CMenuItemIconSource icons, QWidget* parent)
    : CPropertyPage(OrbalisGeneralPageTemplate(), parent),
      icons_(std::move(icons)),
      runItemDialog_([](CAddChildItemDlg& dialog) { return dialog.DoModal(); }),
      clipboard_(&CClipboard::System()) {}

// The base classes destroy the controls after this class's members are gone. A signal sent then,
// such as a selection change, must not reach a handler of this page.
CPropertiesDlg::~CPropertiesDlg() { DisconnectChildSignals(*this); }

CMenuTreeCtrl* CPropertiesDlg::Tree() const { return GetDlgItemAs<CMenuTreeCtrl>(IDC_MENU_TREE); }

// Puts the dragging tree in the template's place for it, which Tree() relies on for its cast.
// Create makes the controls after construction; a virtual call from a base constructor would not
// reach this override.
QWidget* CPropertiesDlg::CreateControl(const CControlTemplate& control, QWidget& parent) {
  if (control.id == IDC_MENU_TREE) return new CMenuTreeCtrl(&parent);
  return CPropertyPage::CreateControl(control, parent);
}

void CPropertiesDlg::DoDataExchange(CDataExchange* pDX) {
  // In Varneth both fields keep what the caller set. The menu itself is not exchanged here: it
  // goes through ShowMenu and OnOK.
  if (!IsOrbalis()) return;
  DDX_CBString(pDX, IDC_ICON_FONT, m_strIconFont);
  DDX_Check(pDX, IDC_INLINE_SVG, m_bInlineSVG);
}

BOOL CPropertiesDlg::OnInitDialog() {
  // Copied before the base class exchanges the fields, so that FillIconFonts gets the font the
  // caller asked for.
  const CString remembered = m_strIconFont;
  CPropertyPage::OnInitDialog();
  const int iconSize = IsOrbalis() ? TreeIconSizeForDpi(CScreen::GetLogicalDpi()) : kFixedTreeIconSize;
  Tree()->SetNodeIcons(MenuRootIcon(iconSize), MenuItemIcon(iconSize), iconSize);
  ShowMenu(m_MenuItems.Get());
  UpdateButtons();
  UpdatePasteButton();
  if (IsOrbalis()) FillIconFonts(remembered);
  // Connected last, so that filling the tree and the font list runs no handler; that is why the
  // button states are set by direct calls above.
  ConnectHandlers();
  return TRUE;
}

void CPropertiesDlg::ConnectHandlers() {
  // The generic parameter takes member functions and lambdas alike; the moves need lambdas to
  // carry their direction.
  const auto onClick = [this](int id, auto handler) {
    connect(GetDlgItemAs<QPushButton>(id), &QPushButton::clicked, this, handler);
  };
  onClick(IDC_ADD_ITEM, &CPropertiesDlg::OnAdd);
  onClick(IDC_EDIT_ITEM, &CPropertiesDlg::OnEdit);
  onClick(IDC_DELETE_ITEM, &CPropertiesDlg::OnDelete);
  onClick(IDC_COPY_MENU, &CPropertiesDlg::OnCopy);
  onClick(IDC_PASTE_MENU, &CPropertiesDlg::OnPaste);
  onClick(IDC_MOVE_UP, [this] { OnMove(MenuTreeMove::Up); });
  onClick(IDC_MOVE_DOWN, [this] { OnMove(MenuTreeMove::Down); });
  onClick(IDC_PROMOTE, [this] { OnMove(MenuTreeMove::Promote); });
  onClick(IDC_DEMOTE, [this] { OnMove(MenuTreeMove::Demote); });
  CMenuTreeCtrl* tree = Tree();
  connect(tree, &QTreeWidget::itemSelectionChanged, this, &CPropertiesDlg::UpdateButtons);
  // The signal's node and column are dropped: OnEdit takes the selected node and ignores a double
  // click on the root.
  connect(tree, &QTreeWidget::itemDoubleClicked, this, &CPropertiesDlg::OnEdit);
  if (IsOrbalis()) {
    connect(GetDlgItemAs<QComboBox>(IDC_ICON_FONT), &QComboBox::currentIndexChanged, this,
            &CPropertiesDlg::OnIconFontChoice);
  }
}

void CPropertiesDlg::ShowMenu(const std::vector<CMenuItem>& items) {
  CMenuTreeCtrl* tree = Tree();
  QTreeWidgetItem* root = tree->ResetToRoot();
  CMenuTreeWidgetAccess access = tree->Access();
  for (const CMenuItem& item : items) InsertItemTree(access, root, item);
  root->setExpanded(true);
  // With neither a current nor a selected node, a following Add goes below the root.
  tree->setCurrentItem(nullptr);
  tree->clearSelection();
}

void CPropertiesDlg::FillIconFonts(const CString& remembered) {
  auto* list = GetDlgItemAs<QComboBox>(IDC_ICON_FONT);
  const CIconFontList fonts = ListIconFonts(m_strFontLibraryFolder, remembered);
  // Silences the list until the function ends, so OnIconFontChoice cannot run for the half-filled
  // list; the field is therefore set directly at the end.
  const QSignalBlocker quiet(list);
  list->clear();
  for (const CString& font : fonts.choices) list->addItem(ToQString(font));
  list->setCurrentIndex(fonts.selection);
  list->setEnabled(fonts.enabled);
  // A following Add offers the icons of the font the list shows.
  m_strIconFont = FromQString(list->currentText());
}

void CPropertiesDlg::OnIconFontChoice() {
  // Keeps the field in step with the list at once. The regular exchange comes only when the page
  // is left or confirmed, too late for an item dialog opened before that.
  m_strIconFont = FromQString(GetDlgItemAs<QComboBox>(IDC_ICON_FONT)->currentText());
}

// Null when nothing is selected. The root can be the answer too, so edit and delete test for it.
QTreeWidgetItem* CPropertiesDlg::SelectedNode() const {
  const QList<QTreeWidgetItem*> selected = Tree()->selectedItems();
  return selected.isEmpty() ? nullptr : selected.front();
}

std::unique_ptr<CAddChildItemDlg> CPropertiesDlg::MakeItemDialog() {
  auto dialog = icons_ ? std::make_unique<CAddChildItemDlg>(*icons_, this) : std::make_unique<CAddChildItemDlg>(this);
  // Only the pointer is handed on, so the caller's document must outlive the dialog; it may be
  // null.
  dialog->m_pSiteStructure = m_pSiteStructure;
  dialog->m_strIconFont = m_strIconFont;
  dialog->m_strFontLibraryFolder = m_strFontLibraryFolder;
  return dialog;
}

void CPropertiesDlg::OnAdd() {
  CMenuTreeCtrl* tree = Tree();
  CMenuTreeWidgetAccess access = tree->Access();
  std::unique_ptr<CAddChildItemDlg> dialog = MakeItemDialog();
  // The proposed name is worked out from the tree as it is now, before the dialog runs.
  dialog->m_strText = MakeUniqueItemText(access);
  if (runItemDialog_(*dialog) != IDOK) return;
  // A selected node becomes the parent, so adding with "A" selected makes a child of "A", not a
  // sibling. Without a selection the item goes to the top level of the menu.
  QTreeWidgetItem* parent = SelectedNode();
  if (!parent) parent = tree->RootNode();
  CMenuItem item;
  TakeDialogFields(*dialog, item);
  access.Append(parent, item);
  parent->setExpanded(true);
}

void CPropertiesDlg::OnEdit() {
  CMenuTreeCtrl* tree = Tree();
  QTreeWidgetItem* node = SelectedNode();
  // The root stands for the menu itself and has no item to edit.
  if (!node || node == tree->RootNode()) return;
  CMenuTreeWidgetAccess access = tree->Access();
  CMenuItem item = access.Item(node);
  std::unique_ptr<CAddChildItemDlg> dialog = MakeItemDialog();
  dialog->m_bAddMode = 0;
  dialog->m_strText = item.m_strText;
  dialog->m_strURL = item.m_strURL;
  dialog->m_strTarget = item.m_strTarget;
  dialog->m_strIcon = item.m_strIcon;
  // Up to here only the dialog and a local copy were filled, so cancelling leaves the node as it
  // was.
  if (runItemDialog_(*dialog) != IDOK) return;
  TakeDialogFields(*dialog, item);
  access.SetItem(node, item);
}

void CPropertiesDlg::OnDelete() {
  CMenuTreeCtrl* tree = Tree();
  QTreeWidgetItem* node = SelectedNode();
  if (!node || node == tree->RootNode()) return;
  tree->Access().Delete(node);
  // The tree chose the next selection while the node was still there, and told of it then.
  UpdateButtons();
}

void CPropertiesDlg::OnMove(MenuTreeMove move) {
  CMenuTreeCtrl* tree = Tree();
  CMenuTreeWidgetAccess access = tree->Access();
  // Null means nothing moved, and the selection stays. Otherwise the moved node is selected, so
  // that a second click on the same button moves it one step further.
  if (QTreeWidgetItem* moved = MoveTreeNode(access, SelectedNode(), move)) {
    tree->setCurrentItem(moved);
    tree->scrollToItem(moved);
  }
}

void CPropertiesDlg::UpdateButtons() {
  CMenuTreeCtrl* tree = Tree();
  // The leading :: is needed: the member function of the same name would hide the free one that
  // holds the rules.
  const CMenuTreeButtons buttons = ::UpdateButtons(tree->Access(), SelectedNode());
  GetDlgItem(IDC_MOVE_UP)->setEnabled(buttons.moveUp);
  GetDlgItem(IDC_MOVE_DOWN)->setEnabled(buttons.moveDown);
  GetDlgItem(IDC_PROMOTE)->setEnabled(buttons.promote);
  GetDlgItem(IDC_DEMOTE)->setEnabled(buttons.demote);
}

void CPropertiesDlg::UpdatePasteButton() {
  GetDlgItem(IDC_PASTE_MENU)->setEnabled(clipboard_->IsFormatAvailable(kMenuClipboardFormat));
}

void CPropertiesDlg::OnCopy() {
  std::vector<CMenuItem> items;
  CMenuTreeCtrl* tree = Tree();
  // Reads the tree rather than m_MenuItems, so the copy includes edits not yet confirmed with OK.
  CollectMenuItems(tree->Access(), tree->RootNode(), items);
  if (!clipboard_->SetData(kMenuClipboardFormat, EncodeMenuClipboardPayload(items))) {
    AfxMessageBox(kCopyFailed, MB_ICONEXCLAMATION, this);
  }
  // Asks the clipboard again instead of assuming success, so after a failed copy the button still
  // tells what can be pasted.
  UpdatePasteButton();
}

void CPropertiesDlg::OnPaste() {
  // The button's state dates from the opening or the last copy and the clipboard may have changed
  // since, so missing data ends the paste quietly.
  const std::optional<std::vector<std::uint8_t>> payload = clipboard_->GetData(kMenuClipboardFormat);
  if (!payload) return;
  // The tree is touched only once the whole menu has been read.
  const std::optional<std::vector<CMenuItem>> items = DecodeMenuClipboardPayload(*payload);
  // Data of the right format that cannot be decoded is reported, and the present menu stays.
  if (!items) {
    AfxMessageBox(kPasteUnreadable, MB_ICONEXCLAMATION, this);
    return;
  }
  // An empty menu on the clipboard leaves the present one in place instead of wiping it.
  if (items->empty()) return;
  // A paste replaces the whole menu; nothing is merged with the items already there.
  m_MenuItems.clear();
  for (const CMenuItem& item : *items) m_MenuItems.push_back(item);
  ShowMenu(*items);
  // ShowMenu leaves nothing selected, and the move buttons must match that even if no selection
  // change was reported.
  UpdateButtons();
}

void CPropertiesDlg::OnOK() {
  CMenuTreeCtrl* tree = Tree();
  // Emptied first, so that the result holds just what the tree shows, without the items the page
  // was opened with or pasted.
  m_MenuItems.clear();
  CollectMenuItems(tree->Access(), tree->RootNode(), m_MenuItems.Edit());
  CPropertyPage::OnOK();
}
