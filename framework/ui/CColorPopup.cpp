/*
 * Shows a grid of colours as a popup window and carries one choice from opening to its end report.
 * The mouse, the arrow keys and Choose move the hover through ChangeHover, which records the
 * colour to end with; clicks, keys and the loss of the application go to EndSelection, which
 * either finishes or hands over to the colour dialog. Finish emits the ending signal and closes
 * the window, which deletes it. ended_ and colorDialog_ are the guards that keep the window's own
 * hiding, on either route, from being taken for a cancel. The layout is computed before the window
 * shows, and both painting and hit testing use it.
 */
#include "framework/ui/CColorPopup.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <optional>

#include "framework/ui/CColorPicker.h"
#include "framework/ui/SystemColors.h"
#include "framework/ui/rules/ColorPopupElementName.h"
#include "framework/ui/rules/ColorPopupNavigation.h"
#include "framework/ui/rules/ColorPopupReadingOrder.h"
#include "framework/ui/rules/ColorPopupSelection.h"
#include "framework/ui/rules/ColorPopupTable.h"
#include "platform/CScreen.h"
#include "platform/qt/CQtDeviceContext.h"
#include "platform/qt/QtConversions.h"

namespace {

constexpr COLORREF kHighlightFill = RGB(252, 241, 194);
constexpr COLORREF kHighlightFrame = RGB(242, 149, 54);

// Does not clamp: a rectangle narrower or lower than twice the amount comes out inverted.
RECT Deflated(const RECT& rect, int by) {
  return RECT{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// The height is the font's line height whatever the text, so an empty caption still measures one
// line high. That is why MakeLayout passes separately which boxes exist.
SIZE TextSize(const QFontMetrics& metrics, const CString& text) {
  return SIZE{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

// The message font of the desktop, which popups and message boxes share.
QFont MessageFont() { return QApplication::font("QMessageBox"); }

// The system's edge width: the frame of a sunken or raised panel.
int EdgeWidth(const QStyle& style) { return style.pixelMetric(QStyle::PM_DefaultFrameWidth); }

// A point on no screen falls back to the primary one, and with no screen at all a huge area stands
// in, so that the layout is not confined. The right and bottom edges are exclusive: left 0 and
// width 1920 give 1920, where QRect::right() would give 1919.
RECT ScreenRectAt(QPoint position) {
  const QScreen* screen = QGuiApplication::screenAt(position);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return RECT{0, 0, 1 << 20, 1 << 20};
  const QRect area = screen->availableGeometry();
  return RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

std::optional<ColorPopupArrow> ArrowOfKey(int key) {
  switch (key) {
    case Qt::Key_Left: return ColorPopupArrow::Left;
    case Qt::Key_Up: return ColorPopupArrow::Up;
    case Qt::Key_Right: return ColorPopupArrow::Right;
    case Qt::Key_Down: return ColorPopupArrow::Down;
    default: return std::nullopt;
  }
}

}  // namespace

// layout_ is built from font_, so font_ must stay declared before it in the class; members are
// initialised in declaration order. The owner is the Qt parent, so destroying the picker destroys
// the popup as well.
CColorPopup::CColorPopup(QPoint position, COLORREF initialColor, CColorPicker* owner, const CString& defaultText,
                         const CString& customText, ColorPopupScaling scaling)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint),
      defaultText_(defaultText),
      customText_(customText),
      font_(MessageFont()),
      layout_(MakeLayout(position, font_, defaultText, customText, scaling, owner)),
      initialColor_(initialColor),
      chosenColor_(initialColor),
      owner_(owner) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Without tracking, Qt sends move events only while a button is held, and the hover would not
  // follow a free mouse.
  setMouseTracking(true);
  setFont(font_);
  setAccessibleName(QStringLiteral("Colors"));
  setGeometry(ToQRect(layout_.WindowRect()));
  // Marks the cell or box of the opening colour and stays put while the hover moves, so both can
  // be highlighted at once. hoverIndex_ is still -1 here: nothing is hovered until the mouse or a
  // key does it.
  chosenIndex_ = ChosenColorPopupIndex(initialColor, layout_.Boxes());
  setAccessibleDescription(ToQString(ElementName(chosenIndex_)));
  // Leaving the application ends the choice as Escape does; the colour dialog is ours.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive && colorDialog_ == nullptr) EndSelection(false);
  });
  show();
  setFocus(Qt::PopupFocusReason);
}

CColorPopup::~CColorPopup() {
  // The dialog's parent is the picker's window and not this popup, so a popup destroyed while the
  // dialog is open has to take the dialog along itself.
  if (colorDialog_ != nullptr) delete colorDialog_.data();
}

// Static because it runs in the constructor's initialiser list, before the later members exist;
// everything it needs comes in as a parameter.
ColorPopupLayout CColorPopup::MakeLayout(QPoint position, const QFont& font, const CString& defaultText,
                                         const CString& customText, ColorPopupScaling scaling, const QWidget* owner) {
  const QStyle& style = owner != nullptr ? *owner->style() : *QApplication::style();
  const QFontMetrics metrics(font);
  const ColorPopupBoxes boxes{!defaultText.IsEmpty(), !customText.IsEmpty()};
  const ColorPopupTextSizes texts{TextSize(metrics, defaultText), TextSize(metrics, customText)};
  const ColorPopupMetrics sizes = ColorPopupMetricsFor(scaling, CScreen::GetLogicalDpi(), EdgeWidth(style));
  ColorPopupLayout layout(POINT{position.x(), position.y()}, sizes, boxes, texts);
  // The picker's height is needed to place the popup above the button rather than over it; without
  // an owner there is nothing to clear.
  layout.KeepOnScreen(ScreenRectAt(position), owner != nullptr ? owner->height() : 0);
  return layout;
}

bool CColorPopup::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    ShowToolTip(*static_cast<QHelpEvent*>(event));
    return true;
  }
  return QWidget::event(event);
}

void CColorPopup::ShowToolTip(QHelpEvent& event) {
  const int index = layout_.ElementAt(POINT{event.pos().x(), event.pos().y()});
  if (index < 0) {
    QToolTip::hideText();
    event.ignore();
    return;
  }
  // The rectangle bounds the tip: Qt hides it once the mouse leaves that area, so a neighbouring
  // cell does not keep the old name.
  QToolTip::showText(event.globalPos(), ToQString(ElementName(index)), this, ToQRect(layout_.CellRect(index)));
}

CString CColorPopup::ElementName(int index) const {
  return ColorPopupElementName(index, ColorPopupBoxTexts{defaultText_, customText_});
}

// An index with no place in the reading order, such as a box that was left out, is ignored. The
// hover moves first because EndSelection looks at hoverIndex_ and chosenColor_, not at an
// argument.
void CColorPopup::Choose(int index) {
  if (ColorPopupPlaceOfElement(index, layout_.Boxes()) < 0) return;
  if (index != hoverIndex_) ChangeHover(index);
  EndSelection(true);
}

void CColorPopup::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  const int target = layout_.ElementAt(POINT{position.x(), position.y()});
  // Over a gap between elements the last hover stays, so SelectionChanged is emitted only on
  // reaching a different element.
  if (target != kColorPopupNoElement && target != hoverIndex_) ChangeHover(target);
}

void CColorPopup::mousePressEvent(QMouseEvent* event) {
  // The choice is made on release, inside or outside; a press outside must not close us.
  event->accept();
}

void CColorPopup::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Tests the window and not an element. A release on a gap after hovering a cell ends with that
  // cell's colour, and a release inside before any hover ends with the colour the popup opened
  // with.
  EndSelection(rect().contains(event->position().toPoint()));
}

void CColorPopup::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: EndSelection(true); return;
    case Qt::Key_Escape:
      chosenColor_ = initialColor_;
      EndSelection(false);
      return;
    default: break;
  }
  if (const std::optional<ColorPopupArrow> arrow = ArrowOfKey(event->key())) {
    // There is no check for an unchanged index here, so each arrow press reports a hover, even if
    // the rule leaves it where it was.
    ChangeHover(MoveColorPopupHover(hoverIndex_, *arrow, layout_.Boxes()));
    return;
  }
  QWidget::keyPressEvent(event);
}

void CColorPopup::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Closed from outside (the desktop took the popup away): the choice is cancelled.
  if (!ended_ && colorDialog_ == nullptr) {
    chosenColor_ = initialColor_;
    Finish(false);
  }
}

// Repaints the element left and the one entered, then reports the new hover. The signal goes out
// last, so a slot that reads HoverIndex() or ChosenColor() sees the new state.
void CColorPopup::ChangeHover(int index) {
  const int previous = hoverIndex_;
  hoverIndex_ = index;
  UpdateElement(previous);
  UpdateElement(index);
  setAccessibleDescription(ToQString(ElementName(index)));
  ReportFocusToAssistiveTools(index);
  const ColorPopupHoverReport report = ReportOfColorPopupHover(index, initialColor_);
  // When the report says the colour is not to be chosen, chosenColor_ keeps its earlier value
  // although the signal still carries the reported colour.
  if (report.becomesChosen) chosenColor_ = report.color;
  emit SelectionChanged(report.color);
}

// The popup keeps the keyboard focus itself; a screen reader follows the hover as the focus
// moving from element to element.
void CColorPopup::ReportFocusToAssistiveTools(int index) {
  // Assistive tools count children by their place in reading order, which is not the element's
  // index, so the index is translated first.
  const int place = ColorPopupPlaceOfElement(index, layout_.Boxes());
  if (place < 0) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(place);
  QAccessible::updateAccessibility(&event);
}

void CColorPopup::UpdateElement(int index) {
  const RECT rect = layout_.ElementRect(index);
  // On the first hover the previous index is -1; an empty rectangle requests no repaint.
  if (rect.right > rect.left && rect.bottom > rect.top) update(ToQRect(rect));
}

// The gate for each user-made end. Once the choice has ended or the dialog is open, further calls
// do nothing, so a second click or a change of application state cannot report twice. Accepting on
// the colour dialog's box only opens the dialog; cancelling there ends like any other cancel.
void CColorPopup::EndSelection(bool ok) {
  if (ended_ || colorDialog_ != nullptr) return;
  if (!ok) chosenColor_ = initialColor_;
  if (ok && hoverIndex_ == kColorPopupCustomBox) {
    OpenColorDialog();
    return;
  }
  Finish(ok);
}

void CColorPopup::OpenColorDialog() {
  // The popup holds every click while it shows, so it steps aside for the dialog, which is
  // modal to the picker's window and answered without a nested event loop.
  QWidget* dialogParent = owner_ != nullptr ? owner_->window() : nullptr;
  colorDialog_ = new QColorDialog(ToQColor(initialColor_), dialogParent);
  colorDialog_->setAttribute(Qt::WA_DeleteOnClose);
  connect(colorDialog_, &QDialog::finished, this, &CColorPopup::OnColorDialogFinished);
  // colorDialog_ must be set before this, or hideEvent would take the hiding for a cancel and
  // finish the popup.
  hide();
  colorDialog_->open();
}

// The colour is read while the pointer is still set. The pointer is cleared before Finish because
// a slot may destroy the popup, whose destructor would otherwise delete the dialog in the middle
// of its own signal.
void CColorPopup::OnColorDialogFinished(int result) {
  const bool ok = result == QDialog::Accepted && colorDialog_ != nullptr;
  chosenColor_ = ok ? FromQColor(colorDialog_->selectedColor()) : initialColor_;
  colorDialog_ = nullptr;
  Finish(ok);
}

void CColorPopup::Finish(bool ok) {
  // Set before anything is emitted or closed: close() hides the window, and hideEvent would
  // otherwise call Finish again.
  ended_ = true;
  // Whoever hears the end may take the picker, and this popup with it, away.
  const QPointer<CColorPopup> self(this);
  if (ok) {
    emit SelectionEnded(chosenColor_);
  } else {
    emit SelectionCancelled(chosenColor_);
  }
  // After the colour dialog the window is already hidden, but close() is still needed, since
  // closing is what triggers WA_DeleteOnClose.
  if (self != nullptr) close();
}

// Paints from the back forward: window colour, boxes and cells, then the outer frame, whose brush
// must leave the inside unfilled because everything else is already drawn.
void CColorPopup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  CQtDeviceContext dc(painter);
  const RECT client{0, 0, width(), height()};
  dc.FillSolidRect(client, GetSysColor(*this, SystemColor::Window));
  if (layout_.Boxes().hasDefault) DrawDefaultBox(dc, painter);
  for (int i = 0; i < kColorPopupColorCount; ++i) DrawCell(dc, i);
  if (layout_.Boxes().hasCustom) DrawCustomBox(dc, painter);
  const CPen pen = dc.SelectPen(CPen{PS_SOLID, 1, GetSysColor(*this, SystemColor::Shadow)});
  const CBrush brush = dc.SelectBrush(CBrush{true, 0});
  dc.Rectangle(client);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
}

void CColorPopup::DrawElementBackground(CQtDeviceContext& dc, const RECT& rect, bool highlighted) const {
  if (!highlighted) {
    dc.FillSolidRect(rect, GetSysColor(*this, SystemColor::Window));
    return;
  }
  const CPen pen = dc.SelectPen(CPen{PS_SOLID, 1, kHighlightFrame});
  const CBrush brush = dc.SelectBrush(CBrush::Solid(kHighlightFill));
  dc.Rectangle(rect);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
}

void CColorPopup::DrawCell(CQtDeviceContext& dc, int index) const {
  const RECT cell = layout_.CellRect(index);
  DrawElementBackground(dc, cell, IsHighlighted(index));
  // The extra pixel clears the highlight's one-pixel frame. With a margin of 2 the swatch is inset
  // by 3, so an 18-pixel cell holds a 12-pixel swatch.
  const RECT swatch = Deflated(cell, layout_.Metrics().margin + 1);
  const CPen pen = dc.SelectPen(CPen{PS_SOLID, 1, GetSysColor(*this, SystemColor::Shadow)});
  const CBrush brush = dc.SelectBrush(CBrush::Solid(ColorPopupTable()[static_cast<std::size_t>(index)].color));
  dc.Rectangle(swatch);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
}

void CColorPopup::DrawDefaultBox(CQtDeviceContext& dc, QPainter& painter) const {
  const RECT box = layout_.DefaultBox();
  dc.FillSolidRect(box, GetSysColor(*this, SystemColor::Window));
  const RECT button = Deflated(box, 1);
  DrawElementBackground(dc, button, IsHighlighted(kColorPopupDefaultBox));
  const CPen pen = dc.SelectPen(CPen{PS_SOLID, 1, GetSysColor(*this, SystemColor::Shadow)});
  const CBrush brush = dc.SelectBrush(CBrush{true, 0});
  // Measured from the button, which is itself one pixel inside the box: with a margin of 2 the
  // frame lies 1 + 4 = 5 pixels in from the box's edge.
  dc.Rectangle(Deflated(button, 2 * layout_.Metrics().margin));
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  DrawBoxText(painter, button, defaultText_);
}

void CColorPopup::DrawCustomBox(CQtDeviceContext& dc, QPainter& painter) const {
  const RECT box = layout_.CustomBox();
  const int margin = layout_.Metrics().margin;
  RECT button = box;
  button.top += 2 * margin;
  dc.FillSolidRect(button, GetSysColor(*this, SystemColor::Window));
  const LONG lineLeft = box.left + 2 * margin;
  // Leaves the same gap on both sides: a box from 0 to 150 with a margin of 2 gets a line from 4
  // to 146. The shadow row above a light row makes it look engraved.
  const LONG lineRight = lineLeft + (box.right - box.left) - 4 * margin;
  dc.FillSolidRect(RECT{lineLeft, box.top, lineRight, box.top + 1}, GetSysColor(*this, SystemColor::Shadow));
  dc.FillSolidRect(RECT{lineLeft, box.top + 1, lineRight, box.top + 2}, GetSysColor(*this, SystemColor::Highlight3D));
  button = Deflated(button, 1);
  DrawElementBackground(dc, button, IsHighlighted(kColorPopupCustomBox));
  DrawBoxText(painter, button, customText_);
}

void CColorPopup::DrawBoxText(QPainter& painter, const RECT& rect, const CString& text) const {
  // The device context draws through this same painter, so the font and pen set here must be
  // undone before its next shape.
  painter.save();
  painter.setFont(font_);
  painter.setPen(ToQColor(GetSysColor(*this, SystemColor::WindowText)));
  painter.drawText(ToQRect(rect), Qt::AlignCenter | Qt::TextSingleLine, ToQString(text));
  painter.restore();
}
