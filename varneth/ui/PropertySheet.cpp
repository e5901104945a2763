/*
 * Carries the object's settings into the two pages of the sheet, runs it, and carries them back.
 * Both pages are locals of ShowPropertySheet, so they last for one run and every value to be kept
 * has to pass through CopyBack. When RunPropertySheet returns false the function leaves at once
 * and the object's settings are not written.
 */
#include "varneth/ui/PropertySheet.h"

#include "framework/ui/CPropertiesDlg.h"
#include "framework/ui/RunPropertySheet.h"
#include "varneth/CZelvoraExtension.h"
#include "varneth/ui/CStylePage.h"

namespace varneth {

namespace {

void CopyIn(CZelvoraExtension& object, CPropertiesDlg& general, CStylePage& style) {
  general.m_MenuItems = object.menuItems;
  // A pointer into the object, not a copy, and CopyBack has no counterpart for it; the object must
  // therefore outlive the sheet.
  general.m_pSiteStructure = &object.SiteStructure();

  style.m_strFontName = object.fontName;
  style.m_nFontSize = object.fontSize;
  style.m_clrText = object.textColor;
  style.m_clrItemBack = object.itemBackColor;
  style.m_nAnimation = object.animation;
  style.m_nDuration = object.duration;
  style.m_nEasing = object.easing;
  style.m_nFontStyle = object.fontStyle;
  style.m_nPaddingLeft = object.paddingLeft;
  style.m_nPaddingRight = object.paddingRight;
  style.m_nButtonIconSize = object.buttonIconSize;
  style.m_clrIcon = object.iconColor;
  style.m_clrButtonBack = object.buttonBackColor;
  style.m_clrIconHover = object.iconHoverColor;
  style.m_clrBackHover = object.backHoverColor;
  style.m_bCloseOnLinkClick = object.closeOnLinkClick;
  style.m_strItemWidth = object.itemWidth;
  style.m_bFixedPosition = object.fixedPosition;
}

// Mirrors CopyIn field by field. A setting missing from CopyIn alone would be overwritten on OK
// with the page's initial value, for example -1 for the font style; one missing here would lose
// the user's change.
void CopyBack(const CPropertiesDlg& general, const CStylePage& style, CZelvoraExtension& object) {
  object.menuItems = general.m_MenuItems;

  object.fontName = style.m_strFontName;
  object.fontSize = style.m_nFontSize;
  object.textColor = style.m_clrText;
  object.itemBackColor = style.m_clrItemBack;
  object.animation = style.m_nAnimation;
  object.duration = style.m_nDuration;
  object.easing = style.m_nEasing;
  object.fontStyle = style.m_nFontStyle;
  object.paddingLeft = style.m_nPaddingLeft;
  object.paddingRight = style.m_nPaddingRight;
  object.buttonIconSize = style.m_nButtonIconSize;
  object.iconColor = style.m_clrIcon;
  object.buttonBackColor = style.m_clrButtonBack;
  object.iconHoverColor = style.m_clrIconHover;
  object.backHoverColor = style.m_clrBackHover;
  object.closeOnLinkClick = style.m_bCloseOnLinkClick;
  object.itemWidth = style.m_strItemWidth;
  object.fixedPosition = style.m_bFixedPosition;
}

}  // namespace

void ShowPropertySheet(CZelvoraExtension& object, HWND parent) {
  CPropertiesDlg general;
  CStylePage style;
  CopyIn(object, general, style);
  if (!RunPropertySheet(u"Varneth", parent, general, style)) return;
  CopyBack(general, style, object);
  // Comes after CopyBack so that it works on an object that already holds the confirmed values.
  object.StoreBreakpointData();
}

}  // namespace varneth
