#pragma once
// The palette window a colour picker opens: a grid of the 140 named colours, each with its
// name as a tooltip, an optional automatic box above the grid and a box below it that opens
// the colour dialog. The mouse and the arrow keys move the hover, which the popup reports
// at once, and to assistive tools as the focus moving; a click or Enter ends the selection
// with the colour under it, Escape or a click outside cancels it. The popup reports the end
// to its picker and deletes itself.

#include <QColorDialog>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include "framework/ui/rules/ColorPopupLayout.h"
#include "framework/ui/rules/ColorPopupMetrics.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CColorPicker;
class CQtDeviceContext;
class QHelpEvent;

class CColorPopup : public QWidget {
  Q_OBJECT

 public:
  // Opens, visible and holding the mouse and keyboard, below the position (screen
  // coordinates of the picker's lower left corner) or above the picker when there is no
  // room below. An empty text leaves its box out.
  CColorPopup(QPoint position, COLORREF initialColor, CColorPicker* owner, const CString& defaultText,
              const CString& customText, ColorPopupScaling scaling);
  ~CColorPopup() override;

  int HoverIndex() const { return hoverIndex_; }
  int ChosenIndex() const { return chosenIndex_; }
  COLORREF InitialColor() const { return initialColor_; }
  COLORREF ChosenColor() const { return chosenColor_; }
  const ColorPopupLayout& Layout() const { return layout_; }
  // The colour dialog while the box below the grid has opened it, for whoever answers it.
  QColorDialog* ColorDialog() const { return colorDialog_; }
  BOOL IsDialogOpen() const { return colorDialog_ != nullptr ? TRUE : FALSE; }
  // The cell's colour name or the box's caption, as the tooltips show it.
  CString ElementName(int index) const;
  // Ends the selection with the element as a click on it does (the colour dialog's box opens
  // the dialog).
  void Choose(int index);

 signals:
  // The hover moved: the colour under it (the initial colour on the colour dialog's box,
  // CLR_DEFAULT on the automatic box).
  void SelectionChanged(COLORREF color);
  void SelectionEnded(COLORREF color);
  // Carries the colour the popup opened with.
  void SelectionCancelled(COLORREF color);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  static ColorPopupLayout MakeLayout(QPoint position, const QFont& font, const CString& defaultText,
                                     const CString& customText, ColorPopupScaling scaling, const QWidget* owner);
  void ChangeHover(int index);
  void EndSelection(bool ok);
  void OpenColorDialog();
  void OnColorDialogFinished(int result);
  // Reports the end to the picker and closes, which deletes the popup.
  void Finish(bool ok);
  void ShowToolTip(QHelpEvent& event);
  void UpdateElement(int index);
  void ReportFocusToAssistiveTools(int index);

  void DrawElementBackground(CQtDeviceContext& dc, const RECT& rect, bool highlighted) const;
  void DrawCell(CQtDeviceContext& dc, int index) const;
  void DrawDefaultBox(CQtDeviceContext& dc, QPainter& painter) const;
  void DrawCustomBox(CQtDeviceContext& dc, QPainter& painter) const;
  void DrawBoxText(QPainter& painter, const RECT& rect, const CString& text) const;
  bool IsHighlighted(int index) const { return index == hoverIndex_ || index == chosenIndex_; }

  int hoverIndex_ = -1;
  int chosenIndex_ = -1;
  CString defaultText_;
  CString customText_;
  QFont font_;
  ColorPopupLayout layout_;
  COLORREF initialColor_;
  COLORREF chosenColor_;
  QPointer<CColorPicker> owner_;
  QPointer<QColorDialog> colorDialog_;
  bool ended_ = false;
};
