// The colour picker closed, with the themed and the classic arrow, and its palette popup
// open with a chosen and a hovered cell.

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "framework/ui/CColorPicker.h"
#include "framework/ui/CColorPopup.h"
#include "framework/ui/rules/ColorPopupElement.h"
#include "tests/gallery/GalleryShot.h"
#include "tests/widgets/ScopedApplicationStyle.h"
#include "tests/widgets/ScopedScreenDpi.h"

namespace {

constexpr COLORREF kDarkSlateGray = 0x4F4F2F;

// A page of pickers as a Style page shows them: set colours, automatic, focused, disabled.
class CPickerPage : public QWidget {
 public:
  CPickerPage() {
    auto* form = new QFormLayout(this);
    AddPicker(*form, "Background:", 0x3C14DC);
    AddPicker(*form, "Text:", 0xFFFFFF);
    CColorPicker* automatic = AddPicker(*form, "Icon:", CLR_DEFAULT);
    automatic->SetDefaultText(u"Automatic");
    focused_ = AddPicker(*form, "Text hover:", kDarkSlateGray);
    AddPicker(*form, "Shadow:", 0x808080)->setEnabled(false);
    setWindowTitle("Colour pickers");
  }
  void FocusPicker() {
    activateWindow();
    focused_->setFocus(Qt::TabFocusReason);
  }

 private:
  CColorPicker* AddPicker(QFormLayout& form, const char* label, COLORREF color) {
    auto* picker = new CColorPicker(this);
    picker->setFixedWidth(90);
    picker->SetColor(color);
    form.addRow(label, picker);
    return picker;
  }

  CColorPicker* focused_ = nullptr;
};

void TakePage(CGalleryCamera& camera, const QString& name, const QString& style) {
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
  picker->SetColor(kDarkSlateGray);
  page.show();
  picker->click();
  CColorPopup* popup = picker->Popup();
  if (popup == nullptr) return;
  const RECT cell = popup->Layout().ElementRect(hover);
  const QPointF at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  QMouseEvent move(QEvent::MouseMove, at, popup->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(popup, &move);
  camera.Take(name, *popup);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(popup, &escape);
}

}  // namespace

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
  TakePopup(camera, "color-popup-144dpi", u"Automatic", kColorPopupDefaultBox);
}
