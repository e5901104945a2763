#pragma once
// A dialog the user can resize: a table that the dialog declares says which controls grow or
// move with its right and bottom edges, a size grip sits in the lower right corner (hidden
// while the dialog is maximised), and the dialog cannot be made smaller than it opened.

#include <span>

#include "framework/ui/CDialog.h"
#include "framework/ui/rules/CResizeLayout.h"

class QSizeGrip;

class CDialogResize : public CDialog {
  Q_OBJECT

 public:
  using CDialog::CDialog;

  const CResizeLayout& ResizeLayout() const { return layout_; }
  // The grip made by InitResize; null without one.
  QSizeGrip* SizeGrip() const { return grip_; }

 protected:
  // The controls that follow the dialog's size, ending with {-1, 0}; none unless the dialog
  // declares some.
  virtual std::span<const CResizeDeclaration> GetDlgResizeMap() const;
  // Called by the dialog while it initialises, once its controls are where they start.
  void InitResize(BOOL addGrip = TRUE, BOOL useMinTrackSize = TRUE,
                  DWORD forcedStyles = WS_CLIPCHILDREN | WS_THICKFRAME);

  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void OnSize();
  void LayoutControls(SIZE clientSize);

  CResizeLayout layout_;
  QSizeGrip* grip_ = nullptr;
  bool resizing_ = false;
};
