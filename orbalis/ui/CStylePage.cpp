/*
 * Sets up the Orbalis style page on a shared base, which receives the template and the colour
 * buttons. This class adds the ranges of the arrows and one list of exchange calls that pairs each
 * further control with its member.
 */
#include "orbalis/ui/CStylePage.h"

#include "framework/ui/CDataExchange.h"
#include "framework/ui/ColorPickerExchange.h"
#include "orbalis/ui/StylePageTemplate.h"

namespace orbalis {

namespace {

// The arrows of the icon size and the duration have no range of their own; the padding's suits them.
constexpr int kSizeRangeUpper = 999;
// Limits the arrows of the shadow's offsets, blur and alpha; DoDataExchange passes no limit for
// these fields.
constexpr int kShadowRangeUpper = 255;

}  // namespace

CStylePage::CStylePage()
    : CStylePageBase(StylePageTemplate(), kStyleColorButtons, ColorPopupScaling::ByScreenDensity) {}

BOOL CStylePage::OnInitDialog() {
  // The base's set-up comes first, so it cannot overwrite the ranges set below.
  CStylePageBase::OnInitDialog();
  SetSpinRange(IDC_PADDING_SPIN, 0, kSizeRangeUpper);
  SetSpinRange(IDC_SHADOW_OFFSET_X_SPIN, 0, kShadowRangeUpper);
  SetSpinRange(IDC_SHADOW_OFFSET_Y_SPIN, 0, kShadowRangeUpper);
  SetSpinRange(IDC_SHADOW_BLUR_SPIN, 0, kShadowRangeUpper);
  SetSpinRange(IDC_SHADOW_ALPHA_SPIN, 0, kShadowRangeUpper);
  SetSpinRange(IDC_ICON_SIZE_SPIN, 0, kSizeRangeUpper);
  SetSpinRange(IDC_DURATION_SPIN, 0, kSizeRangeUpper);
  return TRUE;
}

void CStylePage::DoDataExchange(CDataExchange* pDX) {
  // The font name and size are members of the base, so they have no line below.
  CStylePageBase::DoDataExchange(pDX);
  // The member is a position in the list, so reordering the list's items would change what
  // existing settings mean.
  DDX_CBIndexKept(pDX, IDC_FONT_STYLE, m_nFontStyle);
  DDX_Text(pDX, IDC_DURATION, m_nDuration);
  DDX_CBIndexKept(pDX, IDC_EASING, m_nEasing);
  DDX_Text(pDX, IDC_ICON_SIZE, m_nIconSize);
  DDX_CBIndexKept(pDX, IDC_ALIGNMENT, m_nAlignment);
  DDX_Text(pDX, IDC_PADDING, m_nPadding);
  DDX_Text(pDX, IDC_SHADOW_OFFSET_X, m_nShadowOffsetX);
  DDX_Text(pDX, IDC_SHADOW_OFFSET_Y, m_nShadowOffsetY);
  DDX_Text(pDX, IDC_SHADOW_BLUR, m_nShadowBlur);
  DDX_Text(pDX, IDC_SHADOW_ALPHA, m_nShadowAlpha);
  DDX_ColorPicker(pDX, IDC_TEXT_COLOR, m_clrText);
  DDX_ColorPicker(pDX, IDC_TEXT_HOVER_COLOR, m_clrTextHover);
  DDX_ColorPicker(pDX, IDC_ICON_COLOR, m_clrIcon);
  DDX_ColorPicker(pDX, IDC_BACKGROUND_COLOR, m_clrBackground);
  DDX_ColorPicker(pDX, IDC_ICON_HOVER_COLOR, m_clrIconHover);
  DDX_ColorPicker(pDX, IDC_SHADOW_COLOR, m_clrShadow);
}

}  // namespace orbalis
