#pragma once
// The modal property sheet both plug-ins edit a menu in: the caption given, one tab per page,
// and OK (the default), Cancel and Help, without Apply. Leaving a page checks it; OK checks
// every page and closes only when all of them accept, and only then tells each page to
// complete its fields, so that the caller, which copies the pages' fields back only after
// IDOK, never takes half of an edit. Help opens the help of the page in front; Escape and the
// window's close button act as Cancel.

#include <QDialog>
#include <QPointer>
#include <vector>

#include "platform/CString.h"
#include "platform/Types.h"

class CPropertyPage;
class QPushButton;
class QTabWidget;

class CPropertySheet : public QDialog {
  Q_OBJECT

 public:
  explicit CPropertySheet(const CString& caption, QWidget* parent = nullptr);
  // The pages are the caller's: they are handed back, not destroyed, with the sheet.
  ~CPropertySheet() override;

  // Appends a page; the caller keeps it until the sheet is gone.
  void AddPage(CPropertyPage* page);
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  CPropertyPage* GetPage(int index) const;
  CPropertyPage* GetActivePage() const { return GetPage(activeIndex_); }
  int GetActiveIndex() const { return activeIndex_; }
  // Brings the page to the front when the page in front accepts leaving.
  BOOL SetActivePage(int index);

  // Makes every page and lays the sheet out, once; DoModal and the first showing call it.
  void Create();
  // Runs the sheet modally: IDOK or IDCANCEL.
  int DoModal();

  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* HelpButton() const { return help_; }

  // Escape and the close button.
  void reject() override;
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnOK();
  void OnCancel();
  void OnHelp();
  void OnTabChosen(int index);
  // Shows the page without asking the one in front.
  void ShowPage(int index);

  QTabWidget* tabs_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* help_;
  std::vector<QPointer<CPropertyPage>> pages_;
  int activeIndex_ = 0;
  bool showingPage_ = false;
  bool created_ = false;
};
