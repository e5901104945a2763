#pragma once
// The exchange between a window's fields and its controls, one call per field: into the
// controls when a window opens, out of them, checked, when the user confirms. A field whose
// text is refused tells the user, puts the focus on it and ends the exchange: the fields after
// it are left as they were.

#include "platform/CString.h"
#include "platform/Types.h"

class CTemplateWindow;
class QWidget;

class CDataExchange {
 public:
  CDataExchange(CTemplateWindow& window, BOOL saveAndValidate);

  // TRUE out of the controls into the fields, FALSE into the controls.
  BOOL m_bSaveAndValidate;
  CTemplateWindow* m_pDlgWnd;

  // The control with the id, remembered as the one a failure puts the focus on; null when the
  // exchange has failed already or the window has no such control.
  QWidget* PrepareCtrl(int id);
  // Refuses the exchange: the focus goes to the last prepared control, with its text selected.
  void Fail();
  bool Failed() const { return failed_; }

 private:
  QWidget* lastControl_ = nullptr;
  bool failed_ = false;
};

// The text of an edit box, editable combo box, label or button.
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// The number of an edit box: "Please enter an integer." when its text holds none.
void DDX_Text(CDataExchange* pDX, int id, int& value);
// A check box: 0 clear, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// The selected entry of a combo box; -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// The same for a field whose every value is an entry of the list: a list without a selection
// (the field held a value the list does not offer) leaves the field as it was.
void DDX_CBIndexKept(CDataExchange* pDX, int id, int& index);
// Out of the box: its text. Into it: an editable box shows the text, a list selects the first
// entry that begins with it, ignoring case (the selection stays when none does).
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
