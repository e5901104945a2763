#pragma once
// A modal dialog made from its template: the caption, size and controls as designed, the data
// exchange of its fields, OK (id 1) and Cancel (id 2) wired to their handlers, and Escape and
// the window's close button acting as Cancel.

#include <QDialog>

#include "framework/ui/CTemplateWindow.h"
#include "platform/Types.h"

class CDialog : public QDialog, public CTemplateWindow {
  Q_OBJECT

 public:
  explicit CDialog(const CDialogTemplate& dialogTemplate, QWidget* parent = nullptr);

  // Makes the controls and runs OnInitDialog, once; DoModal and the first showing call it.
  void Create();
  // Runs the dialog modally and answers how it ended: IDOK, IDCANCEL or what EndDialog was given.
  int DoModal();
  // Closes the dialog with the result.
  void EndDialog(int result);

  DWORD GetStyle() const { return style_; }
  // Takes the styles of remove away and adds those of add; WS_THICKFRAME makes the dialog
  // resizable.
  void ModifyStyle(DWORD remove, DWORD add);

  // Escape and the close button.
  void reject() override;
  void accept() override;

 protected:
  // Runs once the controls exist: moves the fields into the controls. A dialog adds its own
  // set-up after calling this.
  virtual BOOL OnInitDialog();
  // Checks the fields and closes with IDOK, or stays open when a field is refused.
  virtual void OnOK();
  virtual void OnCancel();

  void showEvent(QShowEvent* event) override;

 private:
  void ApplyFrame();

  DWORD style_;
  bool created_ = false;
};
