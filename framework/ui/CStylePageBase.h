#pragma once
// What the Style pages of both plug-ins share: the caption font list and size list, and the
// colour buttons. The font name and size are not part of the page's data exchange: the page
// takes them when the user picks an entry, so that a font or size the lists do not offer
// survives the page untouched.

#include <span>

#include "framework/ui/CPropertyPage.h"
#include "framework/ui/rules/ColorPopupMetrics.h"
#include "framework/ui/rules/StylePageControls.h"
#include "platform/CString.h"

class CStylePageBase : public CPropertyPage {
  Q_OBJECT

 public:
  // The caption font and its size in points: shown when the page opens, replaced by the
  // entry the user picks.
  CString m_strFontName;
  int m_nFontSize = 0;

 protected:
  // colorButtonIds: the page's colour buttons; pickerScaling: how their popups size their cells.
  CStylePageBase(const CDialogTemplate& dialogTemplate, std::span<const int> colorButtonIds,
                 ColorPopupScaling pickerScaling);

  // The data exchange into the controls, then the font and the size shown in their lists.
  BOOL OnInitDialog() override;
  QWidget* CreateControl(const CControlTemplate& control, QWidget& parent) override;
  // The range the arrows of a number field step within; a typed number is not limited by it.
  void SetSpinRange(int spinId, int lower, int upper);

 private:
  bool IsColorButton(int id) const;
  // The first entry that begins with the font name, ignoring case, else the one that begins
  // with "Arial"; the font name itself is kept.
  void ShowFont();
  void FillSizes();

  std::span<const int> colorButtonIds_;
  ColorPopupScaling pickerScaling_;
};
