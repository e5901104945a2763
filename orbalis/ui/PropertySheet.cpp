/*
 * Runs the property sheet on two local pages. CopyIn fills them from the object, the sheet edits
 * them, and CopyBack writes them to the object only when the sheet reports success.
 */
#include "orbalis/ui/PropertySheet.h"

#include "framework/ui/CPropertiesDlg.h"
#include "framework/ui/RunPropertySheet.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/MenuItemIconSource.h"
#include "orbalis/ui/CStylePage.h"

namespace orbalis {

namespace {

// Each setting needs a line here and one in CopyBack, except the site structure and the library
// folder. With a line here only, an edit would be lost; with one there only, the page's default
// would overwrite the object's value.
void CopyIn(CZelvoraExtension& object, CPropertiesDlg& general, CStylePage& style) {
  general.m_MenuItems = object.menuItems;
  // Points into the object instead of copying, so the object must outlive the page; it does, as
  // the page is a local of ShowPropertySheet.
  general.m_pSiteStructure = &object.SiteStructure();
  general.m_strIconFont = object.iconFontFamily;
  general.m_strFontLibraryFolder = object.fontLibraryFolder;
  general.m_bInlineSVG = object.publishIconsAsSvg;

  style.m_strFontName = object.fontName;
  style.m_nFontSize = object.fontSize;
  // Alignment, font style and easing are list positions on the page, and the object keeps the same
  // numbers without any mapping.
  style.m_nAlignment = object.alignment;
  style.m_clrText = object.textColor;
  style.m_clrTextHover = object.textHoverColor;
  style.m_clrBackground = object.backColor;
  style.m_nFontStyle = object.fontStyle;
  style.m_nPadding = object.padding;
  style.m_nDuration = object.duration;
  style.m_nEasing = object.easing;
  style.m_nIconSize = object.iconSize;
  style.m_clrIcon = object.iconColor;
  style.m_clrIconHover = object.iconHoverColor;
  style.m_clrShadow = object.shadowColor;
  style.m_nShadowOffsetX = object.shadowOffsetX;
  style.m_nShadowOffsetY = object.shadowOffsetY;
  style.m_nShadowBlur = object.shadowBlur;
  style.m_nShadowAlpha = object.shadowAlpha;
}

// The library folder is the host's: it is not copied back.
void CopyBack(const CPropertiesDlg& general, const CStylePage& style, CZelvoraExtension& object) {
  // Assigned whole: the edited items replace the object's and are not merged with them.
  object.menuItems = general.m_MenuItems;
  object.iconFontFamily = general.m_strIconFont;
  object.publishIconsAsSvg = general.m_bInlineSVG;

  object.fontName = style.m_strFontName;
  object.fontSize = style.m_nFontSize;
  object.alignment = style.m_nAlignment;
  object.textColor = style.m_clrText;
  object.textHoverColor = style.m_clrTextHover;
  object.backColor = style.m_clrBackground;
  object.fontStyle = style.m_nFontStyle;
  object.padding = style.m_nPadding;
  object.duration = style.m_nDuration;
  object.easing = style.m_nEasing;
  object.iconSize = style.m_nIconSize;
  object.iconColor = style.m_clrIcon;
  object.iconHoverColor = style.m_clrIconHover;
  object.shadowColor = style.m_clrShadow;
  object.shadowOffsetX = style.m_nShadowOffsetX;
  object.shadowOffsetY = style.m_nShadowOffsetY;
  object.shadowBlur = style.m_nShadowBlur;
  object.shadowAlpha = style.m_nShadowAlpha;
}

}  // namespace

void ShowPropertySheet(CZelvoraExtension& object, HWND parent) {
  // The item dialog offers and draws the icons of the plug-in's icon code.
  CPropertiesDlg general(MenuItemIconSource());
  CStylePage style;
  CopyIn(object, general, style);
  if (!RunPropertySheet(u"Orbalis", parent, general, style)) return;
  CopyBack(general, style, object);
  // Comes last, when the object already holds the confirmed values; before CopyBack it would run
  // on the old ones.
  object.StoreBreakpointData();
}

}  // namespace orbalis
