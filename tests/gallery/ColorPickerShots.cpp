// The colour picker closed, with the themed and the classic arrow, and its palette popup
// open with a chosen and a hovered cell.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "framework/ui/CColorPicker.h"
#include "framework/ui/CColorPopup.h"
#include "framework/ui/CDialog.h"
#include "framework/ui/ColorPickerExchange.h"
#include "framework/ui/rules/ColorPopupElement.h"
#include "tests/gallery/GalleryShot.h"
#include "tests/widgets/ScopedApplicationStyle.h"
#include "tests/widgets/ScopedScreenDpi.h"

namespace {

// COLORREF keeps red in the lowest byte, so 0x4F4F2F is red 0x2F, green 0x4F, blue 0x4F.
constexpr COLORREF kDarkSlateGray = 0x4F4F2F;

constexpr int IDC_BACKGROUND = 154;
constexpr int IDC_TEXT = 149;
constexpr int IDC_ICON = 152;
constexpr int IDC_TEXT_HOVER = 153;
constexpr int IDC_SHADOW = 155;

// The push button rows become pickers in CPickerPage::CreateControl, and each of their ids comes
// back in DoDataExchange, which ties it to a colour member.
constexpr CControlTemplate kPickerControls[] = {
    {CControlKind::kLabel, u"Background:", IDC_STATIC, 7, 9, 50, 8},
    {CControlKind::kPushButton, u"", IDC_BACKGROUND, 60, 7, 50, 14},
    {CControlKind::kLabel, u"Text:", IDC_STATIC, 7, 27, 50, 8},
    {CControlKind::kPushButton, u"", IDC_TEXT, 60, 25, 50, 14},
    {CControlKind::kLabel, u"Icon:", IDC_STATIC, 7, 45, 50, 8},
    {CControlKind::kPushButton, u"", IDC_ICON, 60, 43, 50, 14},
    {CControlKind::kLabel, u"Text hover:", IDC_STATIC, 7, 63, 50, 8},
    {CControlKind::kPushButton, u"", IDC_TEXT_HOVER, 60, 61, 50, 14},
    {CControlKind::kLabel, u"&Shadow:", IDC_STATIC, 7, 81, 50, 8},
    {CControlKind::kPushButton, u"", IDC_SHADOW, 60, 79, 50, 14, kControlDisabled},
};
constexpr CDialogTemplate kPickerPage(u"Colour pickers", 120, 100, 0, kPickerControls);

// A page of pickers as a Style page shows them: set colours, automatic, focused, disabled.
class CPickerPage : public CDialog {
 public:
  CPickerPage() : CDialog(kPickerPage) {}
  // Red 0xDC, green 0x14, blue 0x3C.
  COLORREF m_background = 0x3C14DC;
  COLORREF m_text = 0xFFFFFF;
  COLORREF m_icon = CLR_DEFAULT;
  COLORREF m_textHover = kDarkSlateGray;
  COLORREF m_shadow = 0x808080;

  void FocusPicker() {
    activateWindow();
    GetDlgItem(IDC_TEXT_HOVER)->setFocus(Qt::TabFocusReason);
    setAttribute(Qt::WA_KeyboardFocusChange);
  }

 protected:
  // Every push button of the template turns into a picker, so a plain button cannot be added to
  // this page without a further test here. Other kinds keep the control of the base class.
  QWidget* CreateControl(const CControlTemplate& control, QWidget& parent) override {
    if (control.kind == CControlKind::kPushButton) return new CColorPicker(&parent);
    return CDialog::CreateControl(control, parent);
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_ColorPicker(pDX, IDC_BACKGROUND, m_background);
    DDX_ColorPicker(pDX, IDC_TEXT, m_text);
    DDX_ColorPicker(pDX, IDC_ICON, m_icon);
    DDX_ColorPicker(pDX, IDC_TEXT_HOVER, m_textHover);
    DDX_ColorPicker(pDX, IDC_SHADOW, m_shadow);
  }
};

void TakePage(CGalleryCamera& camera, const QString& name, const QString& style) {
  // Declared before the page so that the page is built in this style and destroyed before the
  // scope ends.
  const ScopedApplicationStyle scoped(style);
  CPickerPage page;
  page.show();
  page.FocusPicker();
  camera.Take(name, page);
}

// Opens the picker's popup, hovers one cell and pictures the popup.
void TakePopup(CGalleryCamera& camera, const QString& name, const CString& defaultText, int hover) {
  QWidget page;
  page.setGeometry(20, 20, 200, 60);
  auto* picker = new CColorPicker(&page);
  picker->setGeometry(10, 10, 90, 20);
  picker->SetDefaultText(defaultText);
  // Set before the click, so the popup opens with this colour already chosen.
  picker->SetColor(kDarkSlateGray);
  page.show();
  picker->click();
  CColorPopup* popup = picker->Popup();
  // Leaving here takes no picture; a shot that ends without one makes main stop with an error.
  if (popup == nullptr) return;
  const RECT cell = popup->Layout().ElementRect(hover);
  // The middle of the cell, in popup coordinates and whole pixels: edges 10 and 31 give 20.
  const QPointF at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  // The move is delivered straight to the popup, so the hover does not depend on where the real
  // pointer is. No button is held, which keeps it a hover and not a drag.
  QMouseEvent move(QEvent::MouseMove, at, popup->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(popup, &move);
  camera.Take(name, *popup);
  // Sent while the page and its picker still exist; both go when this function returns.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(popup, &escape);
}

// One picker of each colour, each pictured while it has the keyboard's focus, side by side: the
// focus frame must show on the darkest colours as on the lightest.
void TakeFocusedPickers(CGalleryCamera& camera, const QString& name, const QString& style) {
  const ScopedApplicationStyle scoped(style);
  const COLORREF colours[] = {0x000000, 0x800000, 0x82004B, kDarkSlateGray, 0x3C14DC, 0x00FFFF, 0xFFFFFF};
  QList<QImage> pictures;
  for (const COLORREF colour : colours) {
    QWidget window;
    auto* picker = new CColorPicker(&window);
    picker->setGeometry(6, 6, 90, picker->height());
    picker->SetColor(colour);
    window.resize(102, picker->height() + 12);
    window.show();
    window.activateWindow();
    picker->setFocus(Qt::TabFocusReason);
    // As after the Tab key, which is when a style shows where the focus is.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    pictures.append(window.grab().toImage());
  }
  QImage row(pictures.front().width() * static_cast<int>(pictures.size()), pictures.front().height(),
             QImage::Format_ARGB32);
  QPainter painter(&row);
  for (qsizetype index = 0; index < pictures.size(); ++index) {
    painter.drawImage(static_cast<int>(index) * pictures.front().width(), 0, pictures[index]);
  }
  painter.end();
  QLabel shown;
  shown.setPixmap(QPixmap::fromImage(row));
  shown.setFixedSize(row.size());
  camera.Take(name, shown);
}

}  // namespace

ZV_GALLERY_SHOT(ColorPickerFocus) {
  // Black, Navy, Indigo, Dark Slate Gray, Crimson, Yellow and White, each with the focus.
  TakeFocusedPickers(camera, "color-picker-focus-themed", "fusion");
  TakeFocusedPickers(camera, "color-picker-focus-classic", "windows");
}

ZV_GALLERY_SHOT(ColorPickerThemed) { TakePage(camera, "color-picker-themed", "fusion"); }

ZV_GALLERY_SHOT(ColorPickerClassic) { TakePage(camera, "color-picker-classic", "windows"); }

ZV_GALLERY_SHOT(ColorPopup) {
  // Dark Slate Gray (row 2, first cell) is chosen; the hover is on Dark Orchid.
  TakePopup(camera, "color-popup", CString(), 59);
  TakePopup(camera, "color-popup-automatic-more-colors", u"Automatic", kColorPopupCustomBox);
}

ZV_GALLERY_SHOT(ColorPopupDense) {
  // At 144 pixels per inch the cells and margins grow by half.
  const ScopedScreenDpi dpi(144);
  // The density set above lasts until the shot ends, so the popup is both laid out and pictured
  // under it: 144 / 96 = 1.5.
  TakePopup(camera, "color-popup-144dpi", u"Automatic", kColorPopupDefaultBox);
}
