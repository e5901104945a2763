#pragma once
// The second page of the Orbalis property sheet: the caption font, the colours, the sizes, the
// animation and the box shadow of the menu. It edits its own values only; the sheet's caller
// fills them before the sheet opens and takes them back after OK.

#include "framework/ui/CStylePageBase.h"
#include "platform/Types.h"

namespace orbalis {

class CStylePage : public CStylePageBase {
  Q_OBJECT

 public:
  CStylePage();

  // Besides the font name and size of the base, in the order the page declares them.
  COLORREF m_clrText = 0;
  COLORREF m_clrTextHover = 0;
  COLORREF m_clrBackground = 0;
  COLORREF m_clrIcon = 0;
  COLORREF m_clrIconHover = 0;
  COLORREF m_clrShadow = 0;
  // 0 Normal, 1 Italic, 2 Bold, 3 Bold Italic; -1 none.
  int m_nFontStyle = -1;
  int m_nDuration = 0;
  // 0 linear to 5 cubic-bezier; -1 none.
  int m_nEasing = -1;
  int m_nIconSize = 0;
  // 0 left, 1 right; -1 none.
  int m_nAlignment = -1;
  int m_nPadding = 0;
  int m_nShadowOffsetX = 0;
  int m_nShadowOffsetY = 0;
  int m_nShadowBlur = 0;
  int m_nShadowAlpha = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace orbalis
