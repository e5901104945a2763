#include "framework/ui/CPropertySheet.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>

#include "framework/ui/CDialogUnits.h"
#include "framework/ui/CPropertyPage.h"
#include "framework/ui/CTemplateWindow.h"
#include "framework/ui/ChildSignals.h"
#include "framework/ui/rules/CDialogTemplate.h"
#include "platform/qt/QtConversions.h"

namespace {

// The sheet's margins, gaps and buttons in dialog units.
constexpr int kMargin = 7;
constexpr int kButtonGap = 4;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

QPushButton* MakeButton(const QString& text, int id, const CDialogUnits& units, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  CTemplateWindow::SetDlgCtrlID(*button, id);
  button->setFixedSize(units.ToPixelsX(kButtonWidth), units.ToPixelsY(kButtonHeight));
  return button;
}

}  // namespace

CPropertySheet::CPropertySheet(const CString& caption, QWidget* parent) : QDialog(parent) {
  setWindowTitle(ToQString(caption));
  // The font comes first: the units below are measured from it, and every margin and button size
  // follows from them.
  setFont(CDialogUnits::DialogFont());
  const CDialogUnits units = CDialogUnits::OfFont(font());
  tabs_ = new QTabWidget(this);
  ok_ = MakeButton(QStringLiteral("OK"), IDOK, units, this);
  cancel_ = MakeButton(QStringLiteral("Cancel"), IDCANCEL, units, this);
  help_ = MakeButton(QStringLiteral("Help"), IDHELP, units, this);
  ok_->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(units.ToPixelsX(kButtonGap));
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addWidget(help_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(units.ToPixelsX(kMargin), units.ToPixelsY(kMargin), units.ToPixelsX(kMargin),
                             units.ToPixelsY(kMargin));
  layout->setSpacing(units.ToPixelsY(kMargin));
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  // The dialog takes the size its layout asks for and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok_, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { OnCancel(); });
  connect(help_, &QPushButton::clicked, this, [this] { OnHelp(); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { OnTabChosen(index); });
}

CPropertySheet::~CPropertySheet() {
  // Handing the pages back takes their tabs away, which moves the tab in front: that is no
  // choice of the user's, and no page is asked to be left (a refused field would then ask
  // the user over the window behind, after a Cancel).
  DisconnectChildSignals(*this);
  for (const QPointer<CPropertyPage>& page : pages_) {
    if (page) page->setParent(nullptr);
  }
}

// Adding the first tab makes it current, and Qt reports that as a change; the flag keeps
// OnTabChosen from answering it. A page added after Create gets its controls at once, an earlier
// one when Create runs.
void CPropertySheet::AddPage(CPropertyPage* page) {
  pages_.emplace_back(page);
  showingPage_ = true;
  tabs_->addTab(page, page->Caption());
  tabs_->setCurrentIndex(activeIndex_);
  showingPage_ = false;
  if (created_) page->Create();
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  if (index < 0 || index >= GetPageCount()) return nullptr;
  return pages_[static_cast<std::size_t>(index)].data();
}

// The tab change runs OnTabChosen before setCurrentIndex returns, so activeIndex_ already tells
// whether the pages agreed. Asking for the page in front changes nothing and gives TRUE.
BOOL CPropertySheet::SetActivePage(int index) {
  if (GetPage(index) == nullptr) return FALSE;
  tabs_->setCurrentIndex(index);
  return activeIndex_ == index ? TRUE : FALSE;
}

void CPropertySheet::Create() {
  if (created_) return;
  created_ = true;
  for (const QPointer<CPropertyPage>& page : pages_) {
    if (page) page->Create();
  }
  // No tab change announces the page that is in front at the start, so it is told here.
  if (CPropertyPage* active = GetActivePage()) active->OnSetActive();
}

int CPropertySheet::DoModal() {
  Create();
  return exec();
}

// QDialog calls this for Escape and the close button. Going through OnCancel lets the pages hear
// of it and makes the result IDCANCEL; OnCancel ends with done(), not reject(), so the two do not
// call each other in a circle.
void CPropertySheet::reject() { OnCancel(); }

void CPropertySheet::accept() { OnOK(); }

void CPropertySheet::showEvent(QShowEvent* event) {
  Create();
  QDialog::showEvent(event);
}

// Checks the front page first, then the others in order, and completes none until all have
// accepted. With three pages and page 1 in front, the checks run 1, 0, 2, then page 1 is shown
// again and OnOK runs on 0, 1, 2. A refusal returns early and leaves the refusing page in front.
void CPropertySheet::OnOK() {
  CPropertyPage* active = GetActivePage();
  if (active != nullptr && !active->OnKillActive()) return;
  // A page in the back is brought to the front while it is checked, so that a refusal shows
  // on the page it concerns, with the focus in the refused field.
  const int front = activeIndex_;
  for (int index = 0; index < GetPageCount(); ++index) {
    if (index == front || GetPage(index) == nullptr) continue;
    ShowPage(index);
    if (!GetPage(index)->OnKillActive()) return;
  }
  ShowPage(front);
  for (const QPointer<CPropertyPage>& page : pages_) {
    if (page) page->OnOK();
  }
  done(IDOK);
}

void CPropertySheet::OnCancel() {
  for (const QPointer<CPropertyPage>& page : pages_) {
    if (page) page->OnCancel();
  }
  done(IDCANCEL);
}

void CPropertySheet::OnHelp() {
  if (CPropertyPage* active = GetActivePage()) active->OnHelp();
}

// The flag must be up during the tab change, or OnTabChosen would question the pages again.
void CPropertySheet::ShowPage(int index) {
  showingPage_ = true;
  tabs_->setCurrentIndex(index);
  showingPage_ = false;
  activeIndex_ = index;
}

// The tab has already changed when Qt reports it: the previous page is put back in front while
// it is asked, so that the new one shows only once the old one has let go.
void CPropertySheet::OnTabChosen(int index) {
  // From page 0 to tab 2: page 0 is shown again and asked to leave, page 2 is asked to come, and
  // only then is 2 shown. If either refuses, page 0 stays in front and activeIndex_ is still 0.
  if (showingPage_ || index == activeIndex_) return;
  const int previous = activeIndex_;
  ShowPage(previous);
  CPropertyPage* leaving = GetPage(previous);
  if (leaving != nullptr && !leaving->OnKillActive()) return;
  CPropertyPage* coming = GetPage(index);
  if (coming != nullptr && !coming->OnSetActive()) return;
  ShowPage(index);
}
