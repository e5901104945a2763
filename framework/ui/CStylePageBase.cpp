#include "framework/ui/CStylePageBase.h"

#include <algorithm>

#include "framework/ui/CColorPicker.h"
#include "framework/ui/CFontCombobox.h"
#include "framework/ui/CSpinButtonCtrl.h"
#include "framework/ui/ComboBoxStrings.h"
#include "framework/ui/rules/CaptionFontSizes.h"
#include "platform/qt/QtConversions.h"

namespace {

// Shown when the page's font is not installed.
constexpr char16_t kFallbackFont[] = u"Arial";

}  // namespace

// The page keeps a view of the ids, not a copy, so the array behind it must outlive the page.
CStylePageBase::CStylePageBase(const CDialogTemplate& dialogTemplate, std::span<const int> colorButtonIds,
                               ColorPopupScaling pickerScaling)
    : CPropertyPage(dialogTemplate), colorButtonIds_(colorButtonIds), pickerScaling_(pickerScaling) {}

bool CStylePageBase::IsColorButton(int id) const {
  return std::find(colorButtonIds_.begin(), colorButtonIds_.end(), id) != colorButtonIds_.end();
}

QWidget* CStylePageBase::CreateControl(const CControlTemplate& control, QWidget& parent) {
  if (IsColorButton(control.id)) return new CColorPicker(&parent, pickerScaling_);
  if (control.id == IDC_CAPTION_FONT) {
    auto* fonts = new CFontCombobox(&parent);
    connect(fonts, &QComboBox::activated, this,
            [this, fonts](int index) { m_strFontName = FromQString(fonts->itemText(index)); });
    return fonts;
  }
  QWidget* made = CPropertyPage::CreateControl(control, parent);
  if (auto* sizes = qobject_cast<QComboBox*>(made); sizes != nullptr && control.id == IDC_CAPTION_FONT_SIZE) {
    connect(sizes, &QComboBox::activated, this, [this](int index) {
      const std::span<const int> points = CaptionFontSizes();
      if (index >= 0 && static_cast<std::size_t>(index) < points.size())
        m_nFontSize = points[static_cast<std::size_t>(index)];
    });
  }
  return made;
}

BOOL CStylePageBase::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  ShowFont();
  FillSizes();
  return TRUE;
}

void CStylePageBase::ShowFont() {
  auto* fonts = GetDlgItemAs<QComboBox>(IDC_CAPTION_FONT);
  if (fonts == nullptr) return;
  int entry = ComboBoxFindString(*fonts, -1, ToQString(m_strFontName));
  if (entry < 0) entry = ComboBoxFindString(*fonts, -1, ToQString(CString(kFallbackFont)));
  // If neither font is in the list, the index stays negative and the box shows no selection.
  fonts->setCurrentIndex(entry);
}

void CStylePageBase::FillSizes() {
  auto* sizes = GetDlgItemAs<QComboBox>(IDC_CAPTION_FONT_SIZE);
  if (sizes == nullptr) return;
  // Clearing first keeps the entries in step with CaptionFontSizes if the list already holds some.
  sizes->clear();
  for (const int points : CaptionFontSizes()) sizes->addItem(QString::number(points));
  sizes->setCurrentIndex(CaptionFontSizeIndex(m_nFontSize));
}

// An id that names no spin control is ignored.
void CStylePageBase::SetSpinRange(int spinId, int lower, int upper) {
  if (auto* arrows = GetDlgItemAs<CSpinButtonCtrl>(spinId)) arrows->SetRange32(lower, upper);
}
