#include "framework/ui/CSelectPageDlg.h"

#include <QPushButton>
#include <QTreeWidget>

#include "framework/ui/CHostProfile.h"
#include "framework/ui/SiteTreeIcons.h"
#include "framework/ui/rules/SelectPageRules.h"
#include "framework/ui/rules/SelectPageTemplate.h"
#include "framework/ui/rules/TreeIconSize.h"
#include "platform/CScreen.h"
#include "platform/qt/QtConversions.h"

namespace {

// The item data under this role is the node's index in siteTree_.Nodes().
constexpr int kNodeIndexRole = Qt::UserRole;
// Image list positions of the root, page and folder pictures.
enum CImage { kRootImage = 0, kPageImage = 1, kFolderImage = 2 };

}  // namespace

CSelectPageDlg::CSelectPageDlg(CTreeIconSizing iconSizing, QWidget* parent)
    : CDialogResize(SelectPageTemplate(), parent), iconSizing_(iconSizing) {
  setWindowIcon(WebSiteWindowIcon());
}

QTreeWidget* CSelectPageDlg::Tree() const { return GetDlgItemAs<QTreeWidget>(IDC_SITE_TREE); }

// Gives -1 for a null item and for one without a stored index, so callers must test the result
// before using it as a position.
int CSelectPageDlg::IndexOf(const QTreeWidgetItem* item) const {
  if (item == nullptr) return -1;
  const QVariant index = item->data(0, kNodeIndexRole);
  return index.isValid() ? index.toInt() : -1;
}

std::span<const CResizeDeclaration> CSelectPageDlg::GetDlgResizeMap() const { return SelectPageResizeTable(); }

BOOL CSelectPageDlg::OnInitDialog() {
  CDialogResize::OnInitDialog();
  InitResize(TRUE, TRUE, WS_CLIPCHILDREN | WS_THICKFRAME);

  iconSize_ = iconSizing_ == CTreeIconSizing::kByScreenDensity ? TreeIconSizeForDpi(CScreen::GetLogicalDpi())
                                                               : kFixedTreeIconSize;
  QTreeWidget* tree = Tree();
  tree->setIconSize(QSize(iconSize_, iconSize_));
  connect(tree, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
  connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { OnItemExpanded(item); });
  connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] { OnOK(); });

  siteTree_ = CSiteTree(m_pSiteStructure);
  InsertSiteItems();
  items_.front()->setExpanded(true);

  if (SelectPageRules::PreselectsPage(m_strPageName)) {
    if (QTreeWidgetItem* page = FindItemByText(m_strPageName)) {
      ExpandToShow(page);
      tree->setCurrentItem(page);
      tree->scrollToItem(page);
    }
  } else {
    const CString remembered =
        CHostProfile::GetProfileString(SelectPageRules::kSettingsSection, SelectPageRules::kLastExpandedEntry);
    if (QTreeWidgetItem* folder = FindItemByText(remembered)) {
      ExpandToShow(folder);
      tree->scrollToItem(folder);
      folder->setExpanded(true);
    }
  }
  rememberExpansions_ = true;
  return TRUE;
}

// The whole tree is made apart from the control and handed to it at once.
void CSelectPageDlg::InsertSiteItems() {
  const QIcon images[] = {WebSiteIcon(iconSize_), SitePageIcon(iconSize_), SiteFolderIcon(iconSize_)};
  const std::vector<CSiteTree::CNode>& nodes = siteTree_.Nodes();
  items_.clear();
  items_.reserve(nodes.size());
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    const CSiteTree::CNode& node = nodes[index];
    auto* item =
        node.parent < 0 ? new QTreeWidgetItem() : new QTreeWidgetItem(items_[static_cast<std::size_t>(node.parent)]);
    item->setText(0, ToQString(node.label));
    item->setIcon(0, images[node.parent < 0 ? kRootImage : node.folder ? kFolderImage : kPageImage]);
    item->setData(0, kNodeIndexRole, static_cast<int>(index));
    items_.push_back(item);
  }
  Tree()->clear();
  Tree()->addTopLevelItem(items_.front());
}

QTreeWidgetItem* CSelectPageDlg::FindItemByText(const CString& text) const {
  const int index = siteTree_.FindByText(text);
  return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)];
}

// Opens only the ancestors; the item itself stays as it is, and a root item has none to open.
void CSelectPageDlg::ExpandToShow(QTreeWidgetItem* item) {
  for (QTreeWidgetItem* ancestor = item->parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
    ancestor->setExpanded(true);
  }
}

void CSelectPageDlg::OnSelectionChanged() {
  const QList<QTreeWidgetItem*> selected = Tree()->selectedItems();
  if (selected.isEmpty()) return;
  const int index = IndexOf(selected.front());
  if (index < 0) return;
  const std::optional<bool> enabled = SelectPageRules::OkEnabledAt(siteTree_.Nodes()[static_cast<std::size_t>(index)]);
  // When the rules give no answer for a node, the button keeps the state it had.
  if (enabled) GetDlgItem(IDOK)->setEnabled(*enabled);
}

// With nothing selected the index is -1, and the code relies on ChoiceAt answering kNothing for
// it, since the index is used on Nodes() right after.
void CSelectPageDlg::OnOK() {
  const QList<QTreeWidgetItem*> selected = Tree()->selectedItems();
  const int index = selected.isEmpty() ? -1 : IndexOf(selected.front());
  const SelectPageRules::Choice choice = SelectPageRules::ChoiceAt(siteTree_, index);
  if (choice == SelectPageRules::Choice::kNothing) return;
  m_pSelectedPage = siteTree_.Nodes()[static_cast<std::size_t>(index)].element;
  if (choice == SelectPageRules::Choice::kPageChosen) EndDialog(IDOK);
}

// The label is written under the same section and entry that OnInitDialog reads when the dialog
// next opens without a page to preselect.
void CSelectPageDlg::OnItemExpanded(QTreeWidgetItem* item) {
  if (!rememberExpansions_) return;
  if (!SelectPageRules::RemembersExpansion(IndexOf(item), item->isSelected())) return;
  CHostProfile::WriteProfileString(SelectPageRules::kSettingsSection, SelectPageRules::kLastExpandedEntry,
                                   FromQString(item->text(0)));
}
