/*
 * A click on the button creates a palette popup, and the popup's signals come back here to be
 * passed on as the picker's own, each with the control id added. The two stored colours are the
 * state the rest works from: the setters store one, refresh the accessible description and request
 * a repaint, and painting and the next popup read them back. Sizes are derived from the current
 * style, so a style change refits the button and drops the opened theme. A page's slot may destroy
 * the picker while the popup is closing, so that path checks that the picker still exists between
 * its signals.
 */
#include "framework/ui/CColorPicker.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

#include "framework/Formatting.h"
#include "framework/ui/AccessibleReports.h"
#include "framework/ui/CColorPopup.h"
#include "framework/ui/CTemplateWindow.h"
#include "framework/ui/SystemColors.h"
#include "framework/ui/rules/ColorPopupTable.h"
#include "platform/qt/CQtDeviceContext.h"
#include "platform/qt/QtConversions.h"

namespace {

// The CP_ part and CBXS_ states that DrawArrow asks for are numbered within this theme class, so
// the class and those constants must change together.
constexpr char16_t kThemeClass[] = u"COMBOBOX";

}  // namespace

CColorPicker::CColorPicker(QWidget* parent, ColorPopupScaling scaling)
    : QPushButton(parent),
      backgroundColor_(GetSysColor(*this, SystemColor::ButtonFace)),
      textColor_(GetSysColor(*this, SystemColor::ButtonText)),
      scaling_(scaling) {
  // Qt keeps the first report it makes of a widget; it must be ours, and so must its popup's.
  InstallAccessibleReports();
  // In a dialog a push button is auto-default, so Enter could open the palette instead of pressing
  // the dialog's own default button.
  setAutoDefault(false);
  FitToMetrics();
  UpdateAccessibleDescription();
  connect(this, &QPushButton::clicked, this, &CColorPicker::OpenPopup);
}

CColorPicker::~CColorPicker() = default;

COLORREF CColorPicker::GetColor() const { return selectionMode_ == kTextColorMode ? textColor_ : backgroundColor_; }

// Goes by the mode at the time of the call, so a mode changed while the popup is open sends the
// ending colour to the other field.
void CColorPicker::SetColor(COLORREF color) {
  if (selectionMode_ == kTextColorMode) {
    SetTextColor(color);
  } else {
    SetBkColor(color);
  }
}

// Emits no signal: a page that sets a colour itself does not hear its own change back.
void CColorPicker::SetBkColor(COLORREF color) {
  backgroundColor_ = color;
  UpdateAccessibleDescription();
  update();
}

void CColorPicker::SetTextColor(COLORREF color) {
  textColor_ = color;
  UpdateAccessibleDescription();
  update();
}

// Read from the style on each call and not cached, so painting, size hints and FitToMetrics agree
// as soon as the style changes.
ColorPickerGeometry CColorPicker::Geometry() const {
  const QStyle* s = style();
  const int edge = s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  const int thumb = s->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return ColorPickerGeometry(ColorPickerMetrics{edge, edge, thumb, thumb});
}

QSize CColorPicker::sizeHint() const {
  const ColorPickerGeometry geometry = Geometry();
  return QSize(geometry.MinimumWidth(), geometry.Height());
}

QSize CColorPicker::minimumSizeHint() const { return sizeHint(); }

void CColorPicker::FitToMetrics() {
  // Wherever a template places the picker it keeps its position, its width grows to hold
  // the arrow and the swatch, and its height is the arrow's.
  const ColorPickerGeometry geometry = Geometry();
  setMinimumWidth(geometry.MinimumWidth());
  setFixedHeight(geometry.Height());
}

void CColorPicker::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::StyleChange) {
    // A theme opened for the old style is not the new one's.
    theme_.CloseThemeData();
    FitToMetrics();
  }
}

// CLR_DEFAULT is tested first because it is a marker and not a real colour. A palette colour is
// then described by its name, cell 0 included, and one picked in the colour dialog that matches no
// cell by its hex text.
void CColorPicker::UpdateAccessibleDescription() {
  const COLORREF color = GetColor();
  CString description;
  if (color == CLR_DEFAULT) {
    description = defaultText_;
  } else if (const int cell = FindColorPopupCell(color); cell >= 0) {
    description = ColorPopupTable()[static_cast<std::size_t>(cell)].name;
  } else {
    description = ColorToHex(color);
  }
  setAccessibleDescription(ToQString(description));
}

int CColorPicker::ControlId() const { return CTemplateWindow::GetDlgCtrlID(this); }

// popup_ becomes null by itself when the popup is deleted. While the colour dialog is open the
// popup is hidden but still exists, so another click is ignored then too.
void CColorPicker::OpenPopup() {
  if (popup_ != nullptr) return;
  active_ = TRUE;
  update();
  const COLORREF color = GetColor();
  // The popup is already visible when its constructor returns. The connections below are in place
  // before control goes back to the event loop, so no user input is missed.
  popup_ = new CColorPopup(mapToGlobal(QPoint(0, height())), color, this, defaultText_, customText_, scaling_);
  connect(popup_, &CColorPopup::SelectionChanged, this, &CColorPicker::OnPopupSelectionChanged);
  connect(popup_, &CColorPopup::SelectionEnded, this, [this](COLORREF ended) { OnPopupClosed(ended, true); });
  connect(popup_, &CColorPopup::SelectionCancelled, this, [this](COLORREF initial) { OnPopupClosed(initial, false); });
  // Comes last, so a slot finds the popup open and IsActive() TRUE, and no member is touched after
  // it.
  emit DroppedDown(color, ControlId());
}

void CColorPicker::OnPopupSelectionChanged(COLORREF color) {
  // Without tracking the hover is only reported and the button keeps its colour until the popup
  // ends.
  if (trackSelection_) SetColor(color);
  emit SelectionChanged(color, ControlId());
}

void CColorPicker::OnPopupClosed(COLORREF color, bool ended) {
  active_ = FALSE;
  // This also undoes tracking. Opened on red with blue hovered, the button shows blue; on Escape
  // the popup hands back red and the button returns to it before the page is told.
  SetColor(color);
  // The page may close its dialog, and this picker with it, on either signal.
  const QPointer<CColorPicker> self(this);
  // The popup closes itself only after its signal returns, so during these signals Popup() still
  // answers it although IsActive() is already FALSE.
  emit ClosedUp(color, ControlId());
  if (self == nullptr) return;
  if (ended) {
    emit SelectionEnded(color, ControlId());
  } else {
    emit SelectionCancelled(color, ControlId());
  }
}

// The base class's painting is not called, so a caption set on the button would not appear; arrow,
// frame, swatch and focus mark are all drawn here.
void CColorPicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const ColorPickerGeometry geometry = Geometry();
  const RECT item{0, 0, width(), height()};
  const bool selected = active_ || isDown();
  DrawArrow(painter, geometry.ArrowRect(width()), selected);

  CQtDeviceContext dc(painter);
  // A themed style shows a button that has the keyboard's focus by its outline in the highlight
  // colour; the picker is such a button.
  const bool focusOutline = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange) && theme_.IsAppThemed();
  const CPen pen =
      dc.SelectPen(CPen{PS_SOLID, 1, GetSysColor(*this, focusOutline ? SystemColor::Highlight : SystemColor::Shadow)});
  // The frame goes around the whole button after the arrow is drawn, so this brush must leave the
  // inside unfilled or the arrow would be covered.
  const CBrush brush = dc.SelectBrush(CBrush{true, 0});
  dc.Rectangle(item);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);

  const RECT swatch = geometry.SwatchRect(item);
  // A disabled picker and the automatic colour both show the plain button face; CLR_DEFAULT must
  // not reach the fill as if it were a colour.
  const bool plain = !isEnabled() || backgroundColor_ == CLR_DEFAULT;
  dc.FillSolidRect(swatch, plain ? GetSysColor(*this, SystemColor::ButtonFace) : backgroundColor_);

  if (hasFocus()) {
    // Around the swatch, on the face, where it shows on every colour; a style that fills its
    // frame must not tint the colour shown.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = ToQRect(ColorPickerGeometry::FocusRect(swatch));
    // The clip stays on the painter, so anything drawn after the focus mark would be cut to the
    // ring around the swatch.
    painter.setClipRegion(QRegion(focus.rect).subtracted(QRegion(ToQRect(swatch))));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

// The conditions run in order: the theme is opened only when theming is on, and a part that does
// not draw with S_OK falls through to the classic arrow, so the picker is not left without one.
void CColorPicker::DrawArrow(QPainter& painter, const RECT& arrow, bool selected) {
  if (theme_.IsAppThemed() && theme_.OpenThemeData(window(), kThemeClass) != nullptr &&
      theme_.DrawThemeBackground(painter, CP_DROPDOWNBUTTON, selected ? CBXS_PRESSED : CBXS_NORMAL, arrow, nullptr) ==
          S_OK) {
    return;
  }
  DrawClassicArrow(painter, arrow, selected);
}

// Borrows the style's scroll bar button for "one line down", which is why Geometry sizes the arrow
// by the scroll bar extent.
void CColorPicker::DrawClassicArrow(QPainter& painter, const RECT& arrow, bool selected) {
  QStyleOptionSlider option;
  option.initFrom(this);
  option.rect = ToQRect(arrow);
  option.orientation = Qt::Vertical;
  // The range leaves room to scroll; a style may draw the button of a scroll bar with nothing to
  // scroll as disabled.
  option.minimum = 0;
  option.maximum = 1;
  option.subControls = QStyle::SC_ScrollBarAddLine;
  option.activeSubControls = selected ? QStyle::SC_ScrollBarAddLine : QStyle::SC_None;
  // initFrom copies the picker's own state. Focus is shown around the swatch instead, and hover is
  // dropped so that only pressing changes the arrow.
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  if (selected) option.state |= QStyle::State_Sunken;
  style()->drawControl(QStyle::CE_ScrollBarAddLine, &option, &painter, this);
}
