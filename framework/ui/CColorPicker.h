#pragma once
// The button that edits a colour setting: a swatch of the current colour with a drop-down
// arrow beside it. A click opens the palette popup below it; the picker takes the colour
// the popup ends with and tells its page through its signals. In selection mode 1 it edits
// its text colour, in mode 2 (the default) its background colour; the swatch always shows
// the background colour. CLR_DEFAULT stands for automatic.

#include <QPointer>
#include <QPushButton>

#include "framework/ui/CColorPopup.h"
#include "framework/ui/ThemeAccess.h"
#include "framework/ui/rules/ColorPickerGeometry.h"
#include "framework/ui/rules/ColorPopupMetrics.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CColorPicker : public QPushButton {
  Q_OBJECT

 public:
  static constexpr int kTextColorMode = 1;
  static constexpr int kBackgroundColorMode = 2;

  // scaling: how the popup sizes its cells (Varneth's pickers keep 96-pixels-per-inch sizes).
  explicit CColorPicker(QWidget* parent = nullptr, ColorPopupScaling scaling = ColorPopupScaling::ByScreenDensity);
  ~CColorPicker() override;

  // The colour the picker edits: the text colour in mode 1, else the background colour.
  COLORREF GetColor() const;
  void SetColor(COLORREF color);
  COLORREF GetBkColor() const { return backgroundColor_; }
  void SetBkColor(COLORREF color);
  COLORREF GetTextColor() const { return textColor_; }
  void SetTextColor(COLORREF color);

  // When set, the colour under the popup's hover shows on the button at once.
  void SetTrackSelection(BOOL track) { trackSelection_ = track; }
  BOOL GetTrackSelection() const { return trackSelection_; }
  void SetSelectionMode(int mode) { selectionMode_ = mode; }
  int GetSelectionMode() const { return selectionMode_; }
  // The caption of the automatic box above the grid; empty leaves the box out.
  void SetDefaultText(const CString& text) { defaultText_ = text; }
  const CString& GetDefaultText() const { return defaultText_; }
  // The caption of the box below the grid that opens the colour dialog; empty leaves it out.
  void SetCustomText(const CString& text) { customText_ = text; }
  const CString& GetCustomText() const { return customText_; }

  // TRUE while the popup is open.
  BOOL IsActive() const { return active_; }
  // The open popup, or none.
  CColorPopup* Popup() const { return popup_; }
  ColorPickerGeometry Geometry() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // Each carries the colour and the picker's control id (IDC_STATIC for a picker made
  // outside a template), so that one handler can serve every picker of a page.
  // The popup's hover moved to another colour.
  void SelectionChanged(COLORREF color, int controlId);
  // The popup opens, starting at the colour.
  void DroppedDown(COLORREF color, int controlId);
  // The popup closed; SelectionEnded or SelectionCancelled follows.
  void ClosedUp(COLORREF color, int controlId);
  void SelectionEnded(COLORREF color, int controlId);
  // Carries the colour the popup opened with, which the picker shows again.
  void SelectionCancelled(COLORREF color, int controlId);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void OpenPopup();
  void OnPopupSelectionChanged(COLORREF color);
  // ended: the popup ended with the colour; else it was cancelled and carries the colour it
  // opened with.
  void OnPopupClosed(COLORREF color, bool ended);
  void FitToMetrics();
  void UpdateAccessibleDescription();
  int ControlId() const;
  void DrawArrow(QPainter& painter, const RECT& arrow, bool selected);
  void DrawClassicArrow(QPainter& painter, const RECT& arrow, bool selected);

  ThemeAccess theme_;
  BOOL active_ = FALSE;
  BOOL trackSelection_ = FALSE;
  COLORREF backgroundColor_;
  COLORREF textColor_;
  int selectionMode_ = kBackgroundColorMode;
  CString defaultText_;
  CString customText_ = u"More Colors...";
  ColorPopupScaling scaling_;
  QPointer<CColorPopup> popup_;
};
