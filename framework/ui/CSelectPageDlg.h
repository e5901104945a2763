#pragma once
// "Select Page": the site's folders and pages as a tree under "Web Site", from which the user
// picks the page a menu item links to. The dialog opens on the page the caller names, or on
// the folder expanded last (remembered in the host's profile, section "Settings", value
// "LastExpanded"); OK, or a double click, takes a page and never a folder or the root. The
// tree grows with the dialog; OK and Cancel follow its bottom-right corner.

#include <span>
#include <vector>

#include "framework/CXmlDocument.h"
#include "framework/ui/CDialogResize.h"
#include "framework/ui/rules/CSiteTree.h"
#include "platform/CString.h"

class QTreeWidget;
class QTreeWidgetItem;

// How big the tree's pictures are: by the screen's density (Orbalis) or always 16 pixels (Varneth).
enum class CTreeIconSizing { kByScreenDensity, kFixed };

class CSelectPageDlg : public CDialogResize {
  Q_OBJECT

 public:
  explicit CSelectPageDlg(CTreeIconSizing iconSizing, QWidget* parent = nullptr);

  // Set by the caller: the parsed site structure (not owned; may be null).
  const CXmlDocument* m_pSiteStructure = nullptr;
  // Set by the caller: the page to preselect, the item dialog's prompt, or empty.
  CString m_strPageName;
  // After OK: the chosen page (not owned); null until the user confirms a choice.
  const CXmlElement* m_pSelectedPage = nullptr;

  QTreeWidget* Tree() const;
  // The side of the tree's pictures, in pixels.
  int IconSize() const { return iconSize_; }
  // The tree node of a site-tree node, in the order of CSiteTree::Nodes().
  QTreeWidgetItem* Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  // The site-tree node a tree node shows; -1 for none.
  int IndexOf(const QTreeWidgetItem* item) const;

 protected:
  std::span<const CResizeDeclaration> GetDlgResizeMap() const override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void InsertSiteItems();
  QTreeWidgetItem* FindItemByText(const CString& text) const;
  void ExpandToShow(QTreeWidgetItem* item);
  void OnSelectionChanged();
  void OnItemExpanded(QTreeWidgetItem* item);

  CTreeIconSizing iconSizing_;
  int iconSize_ = 16;
  CSiteTree siteTree_{nullptr};
  // The tree node of each site-tree node, in the same order.
  std::vector<QTreeWidgetItem*> items_;
  // The dialog's own expansions while it opens are not the user's.
  bool rememberExpansions_ = false;
};
