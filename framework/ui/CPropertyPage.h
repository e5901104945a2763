#pragma once
// One page of a property sheet, made from its template (whose caption is the tab's text). The
// sheet calls the hooks: OnSetActive when the page comes to the front, OnKillActive when it
// leaves it or the user confirms (checking the page's fields), OnOK once every page has
// accepted, OnCancel, and OnHelp for the sheet's Help button while the page is in front.

#include <QWidget>

#include "framework/ui/CTemplateWindow.h"
#include "platform/Types.h"

class CPropertyPage : public QWidget, public CTemplateWindow {
  Q_OBJECT

 public:
  explicit CPropertyPage(const CDialogTemplate& dialogTemplate, QWidget* parent = nullptr);

  // Makes the controls and runs OnInitDialog, once; the sheet calls it when it opens.
  void Create();
  QString Caption() const;

  // TRUE lets the page come to the front.
  virtual BOOL OnSetActive();
  // Checks the page and moves its controls into its fields; FALSE keeps the page in front.
  virtual BOOL OnKillActive();
  // Every page has accepted and the sheet closes with OK: the page completes its fields.
  virtual void OnOK();
  virtual void OnCancel();
  // Opens the plug-in's manual; when nothing opens it, the user reads why and where it is.
  virtual void OnHelp();

 protected:
  // Runs once the controls exist: moves the fields into the controls.
  virtual BOOL OnInitDialog();

 private:
  bool created_ = false;
};
