/*
 * Turns one stored link text into dialog state and back. Open sorts the text into a kind and sets
 * the fields from it; after that each user action rewrites the link, the target or the bookmark
 * selection and adjusts the controls to match. The file path is the exception: it lives in its own
 * field until Accept joins it to the link. The bookmark list belongs to the page last passed to
 * FillBookmarks, or to the current page when none was.
 */
#include "framework/ui/rules/CMenuItemForm.h"

#include <algorithm>

#include "framework/ui/rules/SiteStructurePages.h"

using namespace MenuItemLink;

namespace {

// An empty target counts as the same window; any name other than the two tested, "_parent" for
// instance, counts as a named window.
int TargetKindOf(const CString& target) {
  if (target.IsEmpty() || target.CompareNoCase(u"_self") == 0) return kSameWindow;
  if (target.CompareNoCase(u"_blank") == 0) return kNewWindow;
  return kNamedWindow;
}

// The page name of a page address: after its last "/", cut before its last ".".
CString PageNameOfAddress(const CString& address) {
  // Without a "/", ReverseFind answers -1 and Mid starts at 0, so the whole text is the name.
  // "./shop/index.html#top" gives "index".
  CString name = address.Mid(address.ReverseFind(u'/') + 1);
  const int dot = name.ReverseFind(u'.');
  return dot >= 0 ? name.Left(dot) : name;
}

}  // namespace

void CMenuItemForm::Open() {
  // Comes before FillBookmarks, which falls back on this page when it is given null.
  m_pCurrentPage = FindCurrentPage(m_pSiteStructure);
  // Loads the current page's bookmarks before the link is classified, so that a link such as
  // "#top", which names no page, can be looked up among them.
  FillBookmarks(nullptr);
  m_nTargetType = TargetKindOf(m_strTarget);
  controls.browseShown = false;
  controls.fileBoxShown = false;
  ClassifyUrl();
  // An empty link has no colon and matches no page, so ClassifyUrl has just made it a web address;
  // this turns it into a page link.
  if (m_strURL.IsEmpty()) ChangeLinkKind(kPageInProject);
  // The dialog opens with the focus on its first control, the caption.
  controls.focus = LinkControl::None;
}

void CMenuItemForm::ClassifyUrl() {
  // A colon anywhere makes the part before it the scheme; only a text without one can be a page
  // address or a bookmark.
  const int colon = m_strURL.Find(u':');
  if (colon < 0) {
    ClassifyRelativeUrl();
    return;
  }
  CString scheme = m_strURL.Left(colon);
  scheme.MakeLower();
  if (scheme == u"mailto") {
    m_nLinkType = kEmailAddress;
    controls.targetEnabled = false;
    controls.bookmarksEnabled = false;
    ShowControlsOf(kEmailAddress);
  } else if (scheme == u"file") {
    m_nLinkType = kFile;
    controls.targetEnabled = true;
    controls.bookmarksEnabled = false;
    ShowControlsOf(kFile);
    const int prefix = m_strURL.Find(kFilePrefix);
    if (prefix >= 0) m_strFileName = m_strURL.Mid(prefix + CString(kFilePrefix).GetLength());
  } else if (scheme == u"smartlink") {
    // No kind of this dialog makes one: it is kept as it is unless the user picks a kind.
    m_nLinkType = kNoKind;
    controls.targetEnabled = true;
    controls.bookmarksEnabled = false;
    ShowControlsOf(kNoKind);
  } else {
    // Every other scheme is treated as a web address.
    ShowWebAddress();
    controls.bookmarksEnabled = false;
  }
}

void CMenuItemForm::ClassifyRelativeUrl() {
  controls.linkLabel = kPageLabel;
  m_strPageName = kChoosePagePrompt;
  bool found = false;
  if (m_strURL.Find(u"./") >= 0) {
    const CString pageName = PageNameOfAddress(m_strURL);
    if (const CXmlElement* page = FindPageByName(m_pSiteStructure, pageName)) {
      m_strPageName = pageName;
      // Replaces the current page's bookmarks with those of the linked page, which the search for
      // the part after "#" then uses.
      FillBookmarks(page);
      found = true;
    }
  }
  const int hash = m_strURL.Find(u'#');
  if (hash >= 0) {
    // A link that ends in "#" gives an empty name, which matches the blank entry at index 0.
    const CString bookmark = m_strURL.Mid(hash + 1);
    const auto entry = std::find_if(m_Bookmarks.begin(), m_Bookmarks.end(),
                                    [&bookmark](const CString& name) { return name.CompareNoCase(bookmark) == 0; });
    if (entry != m_Bookmarks.end()) {
      m_nBookmark = static_cast<int>(entry - m_Bookmarks.begin());
      found = true;
    } else {
      // A page whose bookmark no longer exists shows as the address it is.
      ShowWebAddress();
      controls.bookmarksEnabled = false;
      return;
    }
  }
  if (!found) {
    ShowWebAddress();
    return;
  }
  m_nLinkType = kPageInProject;
  controls.targetEnabled = true;
  controls.bookmarksEnabled = true;
  ShowControlsOf(kPageInProject);
}

void CMenuItemForm::ShowWebAddress() {
  m_nLinkType = kWebAddress;
  controls.targetEnabled = true;
  ShowControlsOf(kWebAddress);
}

void CMenuItemForm::ShowControlsOf(int kind) {
  // Each of the four kinds shows exactly one of the three boxes in the shared place; kNoKind shows
  // none, only its label.
  controls.urlBoxShown = kind == kWebAddress || kind == kEmailAddress;
  controls.pageBoxShown = controls.selectShown = kind == kPageInProject;
  controls.fileBoxShown = controls.browseShown = kind == kFile;
  switch (kind) {
    case kWebAddress: controls.linkLabel = kUrlLabel; break;
    case kPageInProject: controls.linkLabel = kPageLabel; break;
    case kEmailAddress: controls.linkLabel = kEmailLabel; break;
    case kFile: controls.linkLabel = kFileLabel; break;
    default: controls.linkLabel = kSmartLinkLabel; break;
  }
}

void CMenuItemForm::ChangeLinkKind(int kind) {
  // Relies on the kinds being numbered without gaps from kWebAddress to kFile; anything outside,
  // such as -1, changes nothing.
  if (kind < kWebAddress || kind > kFile) return;
  m_nLinkType = kind;
  controls.targetEnabled = kind != kEmailAddress;
  controls.bookmarksEnabled = kind == kPageInProject;
  switch (kind) {
    case kWebAddress:
      // A page address stays: the user may want to edit it by hand.
      if (m_strURL.Find(u"./") < 0) m_strURL = kWebPrefix;
      controls.focus = LinkControl::UrlBox;
      break;
    case kPageInProject:
      // The link stays empty until ApplyChosenPage or ChooseBookmark fills it.
      m_strURL.Empty();
      m_strPageName = kChoosePagePrompt;
      controls.focus = LinkControl::SelectButton;
      break;
    case kEmailAddress:
      m_strURL = kEmailPrefix;
      controls.focus = LinkControl::UrlBox;
      break;
    case kFile:
      m_strURL = kFilePrefix;
      // The URL box is hidden for a file: the path is typed or browsed in the file box.
      controls.focus = LinkControl::FileBox;
      break;
  }
  // Mail and file links lose their target, text and kind together so that the two agree; web and
  // page links keep theirs.
  if (kind == kEmailAddress || kind == kFile) {
    m_strTarget.Empty();
    m_nTargetType = kSameWindow;
  }
  SelectBlankBookmark();
  ShowControlsOf(kind);
}

void CMenuItemForm::ApplyChosenPage(const CXmlElement* page) {
  if (page) {
    m_strPageName = page->GetAttribute(u"name");
    m_strURL = page->GetAttribute(u"url");
    FillBookmarks(page);
  }
  // Also runs when no page was chosen: the link text and the bookmark list then stay, and only the
  // kind and the bookmark selection are set.
  m_nLinkType = kPageInProject;
  // Must follow FillBookmarks, which leaves the selection at -1.
  SelectBlankBookmark();
}

void CMenuItemForm::FillBookmarks(const CXmlElement* page) {
  if (!page) page = m_pCurrentPage;
  if (!page) return;
  std::vector<CString> names = BookmarkNamesOf(*page);
  // Names that differ only in case keep the page's order, and a search ignoring case then finds
  // the first of them.
  std::stable_sort(names.begin(), names.end(),
                   [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
  m_Bookmarks.assign(1, CString());
  m_Bookmarks.insert(m_Bookmarks.end(), names.begin(), names.end());
  m_nBookmark = -1;
}

void CMenuItemForm::ChooseBookmark(int index) {
  if (index < 0 || index >= static_cast<int>(m_Bookmarks.size())) return;
  m_nBookmark = index;
  const CString& bookmark = m_Bookmarks[static_cast<std::size_t>(index)];
  const int hash = m_strURL.Find(u'#');
  // The blank entry removes the bookmark whatever the kind, but a named one is added to page links
  // only. "./a.html#old" becomes "./a.html" or "./a.html#new"; an empty link becomes "#new", a
  // bookmark without a page.
  if (bookmark.IsEmpty()) {
    if (hash >= 0) m_strURL = m_strURL.Left(hash);
  } else if (m_nLinkType == kPageInProject) {
    m_strURL = (hash >= 0 ? m_strURL.Left(hash) : m_strURL) + u"#" + bookmark;
  }
}

void CMenuItemForm::ChangeTargetKind(int kind) {
  if (kind < kSameWindow || kind > kNamedWindow) return;
  m_nTargetType = kind;
  switch (kind) {
    case kSameWindow: m_strTarget = u"_self"; break;
    case kNewWindow: m_strTarget = u"_blank"; break;
    // A named window starts with an empty target for the user to fill in; left empty, it counts as
    // the same window when the form is next opened.
    default: m_strTarget.Empty(); break;
  }
}

void CMenuItemForm::Accept() {
  // The other kinds already keep their full link in m_strURL.
  if (m_nLinkType == kFile) m_strURL = kFilePrefix + m_strFileName;
}

int CMenuItemForm::IconSelectionIn(const std::vector<CString>& entries) const {
  const auto count = static_cast<int>(entries.size());
  // The exact match needs a full pass of its own, or an earlier longer name would win: "home" in
  // "(none)", "home2", "Home" selects 2, and without "Home" it selects 1.
  for (int i = 0; i < count; ++i) {
    if (entries[static_cast<std::size_t>(i)].CompareNoCase(m_strIcon) == 0) return i;
  }
  const int length = m_strIcon.GetLength();
  for (int i = 0; i < count; ++i) {
    const CString& entry = entries[static_cast<std::size_t>(i)];
    // With no icon set the length is 0 and the empty beginning of entry 0 matches at once.
    if (entry.GetLength() >= length && entry.Left(length).CompareNoCase(m_strIcon) == 0) return i;
  }
  return 0;
}
