#pragma once
// The second page of the Varneth property sheet: the look of the trigger button, of the items
// and of the animation. It edits its own values only; the sheet's caller fills them before the
// sheet opens and takes them back after OK.

#include "framework/ui/CStylePageBase.h"
#include "platform/CString.h"
#include "platform/Types.h"

namespace varneth {

class CStylePage : public CStylePageBase {
  Q_OBJECT

 public:
  CStylePage();

  // Besides the font name and size of the base, in the order the page declares them.
  COLORREF m_clrText = 0;
  COLORREF m_clrItemBack = 0;
  COLORREF m_clrIcon = 0;
  COLORREF m_clrButtonBack = 0;
  COLORREF m_clrIconHover = 0;
  COLORREF m_clrBackHover = 0;
  // 0 Normal, 1 Italic, 2 Bold, 3 Bold Italic; -1 none.
  int m_nFontStyle = -1;
  int m_nPaddingLeft = 0;
  int m_nPaddingRight = 0;
  // 0 none, 1 slide; -1 none chosen.
  int m_nAnimation = -1;
  int m_nDuration = 0;
  // 0 linear to 5 cubic-bezier; -1 none.
  int m_nEasing = -1;
  int m_nButtonIconSize = 0;
  BOOL m_bCloseOnLinkClick = FALSE;
  // Any text: a number of pixels or a CSS length.
  CString m_strItemWidth;
  BOOL m_bFixedPosition = FALSE;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace varneth
