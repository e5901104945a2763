/*
 * Runs the dialog that edits one menu item's text, link, icon and target. The link, bookmark and
 * target handlers share a cycle: UpdateData(TRUE) copies the controls into the members, a form
 * method such as ChangeLinkKind() applies the choice, and ShowFields() writes the result back with
 * the lists' signals blocked, so that the handlers do not start again. An optional icon source
 * replaces the built-in Font Awesome names and glyphs with the plug-in's.
 */
#include "framework/ui/CAddChildItemDlg.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <array>

#include "framework/icons/FontAwesomeIconTable.h"
#include "framework/ui/CAccessibleNames.h"
#include "framework/ui/CDataExchange.h"
#include "framework/ui/CHistoryCombo.h"
#include "framework/ui/CIconComboBox.h"
#include "framework/ui/CSelectPageDlg.h"
#include "framework/ui/ChildSignals.h"
#include "framework/ui/ComboBoxStrings.h"
#include "framework/ui/rules/AddChildItemTemplate.h"
#include "platform/qt/QtConversions.h"

namespace {

constexpr char kUrlHistory[] = "URL_History";
// Every file may be linked to; on this platform "*" is the pattern that matches them all.
constexpr char kAllFilesFilter[] = "All Files (*)";

int ControlIdOf(CMenuItemForm::LinkControl control) {
  switch (control) {
    case CMenuItemForm::LinkControl::UrlBox: return IDC_LINK_URL;
    case CMenuItemForm::LinkControl::PageBox: return IDC_LINK_PAGE;
    case CMenuItemForm::LinkControl::FileBox: return IDC_LINK_FILE;
    case CMenuItemForm::LinkControl::SelectButton: return IDC_SELECT_PAGE;
    case CMenuItemForm::LinkControl::BrowseButton: return IDC_BROWSE_FILE;
    case CMenuItemForm::LinkControl::None: break;
  }
  // None, like any value outside the cases, ends here.
  return IDC_STATIC;
}

QString OpenFileName(QWidget* parent, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

}  // namespace

// Page selection and file choice go through callables; these defaults show the real dialogs.
CAddChildItemDlg::CAddChildItemDlg(QWidget* parent)
    : CDialog(AddChildItemTemplate(), parent),
      selectPage_([](CSelectPageDlg& dialog) { return dialog.DoModal(); }),
      chooseFile_(OpenFileName) {}

// With a source set, CreateControl(), FillIconList() and OnSelectPage() take their plug-in branch.
CAddChildItemDlg::CAddChildItemDlg(CMenuItemIconSource icons, QWidget* parent) : CAddChildItemDlg(parent) {
  icons_ = std::move(icons);
}

// QWidget deletes the child controls in its own destructor, after this class's members are gone; a
// signal sent then must not reach a handler.
CAddChildItemDlg::~CAddChildItemDlg() { DisconnectChildSignals(*this); }

// The typed lookups of the icon list and the URL box elsewhere in this class rely on the widget
// types made here.
QWidget* CAddChildItemDlg::CreateControl(const CControlTemplate& control, QWidget& parent) {
  if (control.id == IDC_ITEM_ICON) {
    return icons_ ? new CIconComboBox(icons_->glyphs(), &parent) : new CIconComboBox(&parent);
  }
  if (control.id == IDC_LINK_URL) return new CHistoryCombo(&parent);
  return CDialog::CreateControl(control, parent);
}

// One field list serves both directions of UpdateData(). The icon is not part of it:
// OnIconChange() hands that choice on by itself.
void CAddChildItemDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_ITEM_TEXT, m_strText);
  DDX_CBIndex(pDX, IDC_LINK_TYPE, m_nLinkType);
  DDX_Text(pDX, IDC_LINK_URL, m_strURL);
  DDX_Text(pDX, IDC_LINK_PAGE, m_strPageName);
  DDX_Text(pDX, IDC_LINK_FILE, m_strFileName);
  DDX_CBIndex(pDX, IDC_BOOKMARK, m_nBookmark);
  DDX_CBIndex(pDX, IDC_TARGET_TYPE, m_nTargetType);
  DDX_Text(pDX, IDC_TARGET_NAME, m_strTarget);
}

BOOL CAddChildItemDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Loaded before ShowFields() writes the URL, so that the item's own text is set last.
  GetDlgItemAs<CHistoryCombo>(IDC_LINK_URL)->LoadHistory(CString::FromUtf8(kUrlHistory));
  Open();
  setWindowTitle(ToQString(Caption()));
  FillIconList();
  ShowFields();
  // Connected last, so that filling the controls does not count as a change by the user.
  ConnectHandlers();
  return TRUE;
}

void CAddChildItemDlg::ConnectHandlers() {
  // textEdited is sent for the user's typing but not for setText(), so writing the field back does
  // not run the handler.
  connect(GetDlgItemAs<QLineEdit>(IDC_ITEM_TEXT), &QLineEdit::textEdited, this, &CAddChildItemDlg::OnTextChange);
  // Only what the user changes: ShowFields sets the lists with their signals blocked.
  connect(GetDlgItemAs<QComboBox>(IDC_LINK_TYPE), &QComboBox::currentIndexChanged, this,
          &CAddChildItemDlg::OnLinkTypeChange);
  connect(GetDlgItemAs<QComboBox>(IDC_BOOKMARK), &QComboBox::currentIndexChanged, this,
          &CAddChildItemDlg::OnBookmarkChange);
  connect(GetDlgItemAs<QComboBox>(IDC_TARGET_TYPE), &QComboBox::currentIndexChanged, this,
          &CAddChildItemDlg::OnTargetTypeChange);
  connect(GetDlgItemAs<QComboBox>(IDC_ITEM_ICON), &QComboBox::currentIndexChanged, this,
          &CAddChildItemDlg::OnIconChange);
  connect(GetDlgItemAs<QPushButton>(IDC_SELECT_PAGE), &QPushButton::clicked, this, &CAddChildItemDlg::OnSelectPage);
  connect(GetDlgItemAs<QPushButton>(IDC_BROWSE_FILE), &QPushButton::clicked, this, &CAddChildItemDlg::OnBrowse);
}

// entries mirrors the list row by row, the no-icon entry at 0 and the names from 1, so the index
// from IconSelectionIn() serves directly as the list's current index.
void CAddChildItemDlg::FillIconList() {
  auto* list = GetDlgItemAs<CIconComboBox>(IDC_ITEM_ICON);
  // The same height as the other lists of the dialog.
  list->setFixedHeight(GetDlgItem(IDC_LINK_TYPE)->height());
  std::vector<CString> entries;
  if (icons_) {
    list->SetFamily(m_strIconFont);
    list->SetLibraryFolder(m_strFontLibraryFolder);
    entries.emplace_back(u"(none)");
    const std::vector<CString> names = icons_->names(m_strIconFont, m_strFontLibraryFolder);
    entries.insert(entries.end(), names.begin(), names.end());
  } else {
    entries.emplace_back(u"(None)");
    for (const IconTableRow& row : FontAwesomeIconTable) entries.emplace_back(row.name);
  }
  // Qt makes the first row added to an empty list current by itself; the blocker keeps that and
  // the selection below silent.
  const QSignalBlocker quiet(list);
  list->setUpdatesEnabled(false);
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  for (const CString& entry : entries) texts.append(ToQString(entry));
  list->addItems(texts);
  list->setCurrentIndex(IconSelectionIn(entries));
  list->setUpdatesEnabled(true);
}

void CAddChildItemDlg::ShowFields() {
  auto* bookmarks = GetDlgItemAs<QComboBox>(IDC_BOOKMARK);
  {
    const QSignalBlocker quietBookmarks(bookmarks);
    const QSignalBlocker quietKinds(GetDlgItem(IDC_LINK_TYPE));
    const QSignalBlocker quietTargets(GetDlgItem(IDC_TARGET_TYPE));
    // The rows must be back before UpdateData(FALSE) selects m_nBookmark among them. clear()
    // resets the index to -1, which OnBookmarkChange() would take for a choice if signals were not
    // blocked.
    bookmarks->clear();
    for (const CString& name : m_Bookmarks) ComboBoxAddString(*bookmarks, ToQString(name));
    UpdateData(FALSE);
  }
  ShowControls();
}

void CAddChildItemDlg::ShowControls() {
  GetDlgItem(IDC_LINK_URL)->setVisible(controls.urlBoxShown);
  GetDlgItem(IDC_LINK_PAGE)->setVisible(controls.pageBoxShown);
  GetDlgItem(IDC_LINK_FILE)->setVisible(controls.fileBoxShown);
  GetDlgItem(IDC_SELECT_PAGE)->setVisible(controls.selectShown);
  GetDlgItem(IDC_BROWSE_FILE)->setVisible(controls.browseShown);
  GetDlgItem(IDC_TARGET_TYPE)->setEnabled(controls.targetEnabled);
  GetDlgItem(IDC_TARGET_NAME)->setEnabled(IsValueEnabled());
  GetDlgItem(IDC_BOOKMARK)->setEnabled(controls.bookmarksEnabled);
  GetDlgItem(IDOK)->setEnabled(CanAccept());

  // The label names the box that shows in its place.
  auto* label = GetDlgItemAs<QLabel>(IDC_LINK_LABEL);
  for (const int box : {IDC_LINK_URL, IDC_LINK_PAGE, IDC_LINK_FILE}) {
    // isVisibleTo() tells whether the box would show along with the dialog, so the answer also
    // holds while the dialog itself is still hidden.
    if (GetDlgItem(box)->isVisibleTo(this)) label->setBuddy(GetDlgItem(box));
  }
  // Needs the buddy set above, since the new text also becomes the buddy's accessible name.
  CAccessibleNames::SetLabelText(*label, ToQString(controls.linkLabel));
  if (QWidget* focus = GetDlgItem(ControlIdOf(controls.focus))) focus->setFocus();
  // A focus request is served once; left standing, it would pull the focus back at the next
  // refresh.
  controls.focus = LinkControl::None;
}

void CAddChildItemDlg::OnTextChange() {
  UpdateData(TRUE);
  // Only the OK button is refreshed; ShowFields() would rewrite the field being typed in.
  GetDlgItem(IDOK)->setEnabled(CanAccept());
}

void CAddChildItemDlg::OnLinkTypeChange() {
  // Takes in the other fields too, or ShowFields() would overwrite fresh typing with old member
  // values.
  UpdateData(TRUE);
  ChangeLinkKind(m_nLinkType);
  ShowFields();
}

void CAddChildItemDlg::OnSelectPage() {
  UpdateData(TRUE);
  CSelectPageDlg dialog(icons_ ? CTreeIconSizing::kByScreenDensity : CTreeIconSizing::kFixed, this);
  dialog.m_pSiteStructure = m_pSiteStructure;
  dialog.m_strPageName = m_strPageName;
  // After a cancel the members hold just what the controls already show, so nothing needs
  // refreshing.
  if (selectPage_(dialog) != IDOK) return;
  ApplyChosenPage(dialog.m_pSelectedPage);
  ShowFields();
}

void CAddChildItemDlg::OnBookmarkChange() {
  UpdateData(TRUE);
  ChooseBookmark(m_nBookmark);
  ShowFields();
}

void CAddChildItemDlg::OnTargetTypeChange() {
  UpdateData(TRUE);
  ChangeTargetKind(m_nTargetType);
  ShowFields();
}

void CAddChildItemDlg::OnIconChange() {
  const auto* list = GetDlgItemAs<QComboBox>(IDC_ITEM_ICON);
  ChooseIcon(list->currentIndex(), FromQString(list->currentText()));
}

void CAddChildItemDlg::OnBrowse() {
  const QString path = chooseFile_(this, QString::fromLatin1(kAllFilesFilter));
  // Qt returns an empty path when the user cancels.
  if (path.isEmpty()) return;
  UpdateData(TRUE);
  ChooseFile(FromQString(path));
  ShowFields();
}

// A failed exchange keeps the dialog open. AddToHistory() comes before the write-back, while the
// URL box still holds what the user left in it; the controls then get the values as Accept()
// leaves them, before the base class ends the dialog.
void CAddChildItemDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  GetDlgItemAs<CHistoryCombo>(IDC_LINK_URL)->AddToHistory();
  Accept();
  UpdateData(FALSE);
  CDialog::OnOK();
}
