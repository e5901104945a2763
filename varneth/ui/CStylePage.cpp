/*
 * Moves the Style page's values between its controls and its fields. The constructor hands the
 * base class the control template and the ids of the colour buttons; OnInitDialog then gives the
 * arrow controls their limits, and DoDataExchange pairs each control id with one field. The font
 * name and size have no line here, because those two fields belong to the base class.
 */
#include "varneth/ui/CStylePage.h"

#include "framework/ui/CDataExchange.h"
#include "framework/ui/ColorPickerExchange.h"
#include "varneth/ui/StylePageTemplate.h"

namespace varneth {

namespace {

constexpr int kPaddingRangeUpper = 99;
// The icon size and the duration have no range of their own; this one suits both.
constexpr int kSizeRangeUpper = 999;

}  // namespace

// Varneth's colour popups keep the cell sizes of a 96-pixels-per-inch screen.
CStylePage::CStylePage() : CStylePageBase(StylePageTemplate(), kStyleColorButtons, ColorPopupScaling::None) {}

BOOL CStylePage::OnInitDialog() {
  CStylePageBase::OnInitDialog();
  SetSpinRange(IDC_PADDING_LEFT_SPIN, 0, kPaddingRangeUpper);
  SetSpinRange(IDC_PADDING_RIGHT_SPIN, 0, kPaddingRangeUpper);
  SetSpinRange(IDC_BUTTON_ICON_SIZE_SPIN, 0, kSizeRangeUpper);
  SetSpinRange(IDC_DURATION_SPIN, 0, kSizeRangeUpper);
  return TRUE;
}

void CStylePage::DoDataExchange(CDataExchange* pDX) {
  CStylePageBase::DoDataExchange(pDX);
  // These three lists exchange a position, not a text, so the order of the entries in the template
  // gives the number its meaning: in IDC_ANIMATION, position 1 is "slide".
  DDX_CBIndexKept(pDX, IDC_FONT_STYLE, m_nFontStyle);
  DDX_CBIndexKept(pDX, IDC_ANIMATION, m_nAnimation);
  DDX_CBIndexKept(pDX, IDC_EASING, m_nEasing);
  DDX_Text(pDX, IDC_BUTTON_ICON_SIZE, m_nButtonIconSize);
  DDX_Text(pDX, IDC_PADDING_LEFT, m_nPaddingLeft);
  DDX_Text(pDX, IDC_PADDING_RIGHT, m_nPaddingRight);
  DDX_Text(pDX, IDC_DURATION, m_nDuration);
  DDX_Text(pDX, IDC_ITEM_WIDTH, m_strItemWidth);
  DDX_Check(pDX, IDC_CLOSE_ON_LINK_CLICK, m_bCloseOnLinkClick);
  DDX_Check(pDX, IDC_FIXED_POSITION, m_bFixedPosition);
  DDX_ColorPicker(pDX, IDC_BUTTON_BACK_COLOR, m_clrButtonBack);
  DDX_ColorPicker(pDX, IDC_ICON_COLOR, m_clrIcon);
  DDX_ColorPicker(pDX, IDC_BACK_HOVER_COLOR, m_clrBackHover);
  DDX_ColorPicker(pDX, IDC_ICON_HOVER_COLOR, m_clrIconHover);
  DDX_ColorPicker(pDX, IDC_ITEM_BACK_COLOR, m_clrItemBack);
  DDX_ColorPicker(pDX, IDC_TEXT_COLOR, m_clrText);
}

}  // namespace varneth
