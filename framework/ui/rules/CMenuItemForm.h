#pragma once
// The menu item dialog as plain data: its fields, which of its link controls show, which are
// enabled, what the link label says and where the focus goes, and every rule that turns the
// one stored link text into a kind of link and back. The dialog moves its controls' values
// into these fields before each rule and shows the fields afterwards.

#include <vector>

#include "framework/CXmlDocument.h"
#include "framework/ui/rules/MenuItemLinkKinds.h"
#include "platform/CString.h"

class CMenuItemForm {
 public:
  // The controls of the "Link" group that share one place, and the control to focus.
  enum class LinkControl { None, UrlBox, PageBox, FileBox, SelectButton, BrowseButton };

  struct Controls {
    bool urlBoxShown = true;
    bool pageBoxShown = false;
    bool fileBoxShown = true;
    bool selectShown = false;
    bool browseShown = false;
    // "&Target:" and, for a named window only, "&Value:".
    bool targetEnabled = true;
    bool bookmarksEnabled = true;
    CString linkLabel = MenuItemLink::kUrlLabel;
    // Where the last change of link kind puts the focus; None when it does not move.
    LinkControl focus = LinkControl::None;

    friend bool operator==(const Controls&, const Controls&) = default;
  };

  // Classifies m_strURL and m_strTarget and sets every control's state from them; a new item
  // (no link yet) starts as a page link. m_pSiteStructure is set before.
  void Open();

  // "&Link To:" changed to the kind.
  void ChangeLinkKind(int kind);
  // The Select Page dialog ended with OK, with the page chosen or none.
  void ApplyChosenPage(const CXmlElement* page);
  // "Book&mark:" changed to the entry at index (the blank entry is 0).
  void ChooseBookmark(int index);
  // "&Target:" changed.
  void ChangeTargetKind(int kind);
  // "&Browse..." ended with a file.
  void ChooseFile(const CString& path) { m_strFileName = path; }
  // The icon list's selection: entry 0 and no selection mean no icon.
  void ChooseIcon(int index, const CString& name) { m_strIcon = index > 0 ? name : CString(); }

  // OK is enabled only while the item has a caption.
  bool CanAccept() const { return !m_strText.IsEmpty(); }
  // OK: a file link is stored as its full path after "file://".
  void Accept();

  bool IsValueEnabled() const { return controls.targetEnabled && m_nTargetType == MenuItemLink::kNamedWindow; }
  CString Caption() const { return m_bAddMode ? u"Add Menu Item" : u"Edit Menu Item"; }
  // The entry of the icon list to select for m_strIcon: the first named exactly as the icon
  // ignoring case, else the first whose name begins with it, else entry 0 ("(none)").
  int IconSelectionIn(const std::vector<CString>& entries) const;

  int m_bAddMode = 1;
  const CXmlDocument* m_pSiteStructure = nullptr;
  const CXmlElement* m_pCurrentPage = nullptr;
  CString m_strIcon;
  CString m_strText;
  CString m_strURL;
  CString m_strPageName;
  int m_nLinkType = MenuItemLink::kWebAddress;
  CString m_strTarget;
  CString m_strFileName;
  int m_nTargetType = MenuItemLink::kSameWindow;
  // "Book&mark:" in list order (sorted, the blank entry first once filled) and its selection.
  std::vector<CString> m_Bookmarks;
  int m_nBookmark = -1;
  Controls controls;

 private:
  void ClassifyUrl();
  void ClassifyRelativeUrl();
  // Refills the bookmark list from the page, or from the current page; without either the
  // list stays as it is.
  void FillBookmarks(const CXmlElement* page);
  // Shows the controls that belong to the kind in the shared place, and its label.
  void ShowControlsOf(int kind);
  void ShowWebAddress();
  void SelectBlankBookmark() { m_nBookmark = m_Bookmarks.empty() ? -1 : 0; }
};
