// Colour pickers placed by a page's template and bound to its colour fields, as the Style
// pages use them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <vector>

#include "framework/ui/CColorPicker.h"
#include "framework/ui/CColorPopup.h"
#include "framework/ui/CDialog.h"
#include "framework/ui/ColorPickerExchange.h"
#include "tests/widgets/AccessibleNameOf.h"

namespace {

constexpr int IDC_TEXT_COLOR = 149;
constexpr int IDC_SHADOW_COLOR = 155;
constexpr int IDC_LABEL = 1200;

// Each picker's label stands directly before it and the picker's own caption is empty, so its name
// can come only from the label. The shadow picker's 8 by 30 units are too narrow on purpose, for
// the geometry test.
constexpr CControlTemplate kColorControls[] = {
    {CControlKind::kLabel, u"Te&xt:", IDC_STATIC, 7, 9, 40, 8},
    {CControlKind::kPushButton, u"", IDC_TEXT_COLOR, 50, 7, 50, 14},
    {CControlKind::kLabel, u"&Shadow:", IDC_STATIC, 7, 29, 40, 8},
    {CControlKind::kPushButton, u"", IDC_SHADOW_COLOR, 50, 27, 8, 30},
    {CControlKind::kLabel, u"Not a picker", IDC_LABEL, 7, 60, 60, 8},
    {CControlKind::kPushButton, u"OK", IDOK, 100, 80, 50, 14, kControlDefault},
};
constexpr CDialogTemplate kColorDialog(u"Colours", 160, 100, 0, kColorControls);

class CColorDialogPage : public CDialog {
 public:
  CColorDialogPage() : CDialog(kColorDialog) {}
  COLORREF m_textColor = 0x2F4F4F;
  COLORREF m_shadowColor = CLR_DEFAULT;
  COLORREF m_unbound = 0x123456;

 protected:
  // The template calls the pickers push buttons, so they are recognised by ID here and the base
  // class builds the rest. Each picker gets the given parent, which then owns it.
  QWidget* CreateControl(const CControlTemplate& control, QWidget& parent) override {
    if (control.id == IDC_TEXT_COLOR || control.id == IDC_SHADOW_COLOR) return new CColorPicker(&parent);
    return CDialog::CreateControl(control, parent);
  }
  // One function serves both directions: fields to pickers when the page is created, and pickers
  // to fields on UpdateData(TRUE).
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_ColorPicker(pDX, IDC_TEXT_COLOR, m_textColor);
    DDX_ColorPicker(pDX, IDC_SHADOW_COLOR, m_shadowColor);
    DDX_ColorPicker(pDX, IDC_LABEL, m_unbound);  // no picker there: left alone
  }
};

}  // namespace

TEST(ColorPickerPageTest, TheExchangeShowsEachFieldOnItsPickerAndReadsThePickersBack) {
  CColorDialogPage page;
  page.Create();
  auto* text = page.GetDlgItemAs<CColorPicker>(IDC_TEXT_COLOR);
  auto* shadow = page.GetDlgItemAs<CColorPicker>(IDC_SHADOW_COLOR);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(shadow, nullptr);
  // No UpdateData call was needed: creating the page already ran the exchange towards the
  // controls.
  EXPECT_EQ(text->GetColor(), 0x2F4F4Fu);
  EXPECT_EQ(shadow->GetColor(), CLR_DEFAULT);

  text->SetColor(0x00FF7F);
  shadow->SetColor(0x808080);
  // TRUE reads the controls into the fields; the SetColor calls alone change only the pickers.
  ASSERT_TRUE(page.UpdateData(TRUE));
  EXPECT_EQ(page.m_textColor, 0x00FF7Fu);
  EXPECT_EQ(page.m_shadowColor, 0x808080u);
  // IDC_LABEL is a plain label, so its exchange must neither fail the whole UpdateData nor touch
  // the field.
  EXPECT_EQ(page.m_unbound, 0x123456u);
  EXPECT_EQ(page.GetDlgItemAs<QLabel>(IDC_LABEL)->text(), "Not a picker");
}

TEST(ColorPickerPageTest, APickerKeepsItsTemplatePlaceTakesTheArrowsHeightAndItsLabelsName) {
  CColorDialogPage page;
  page.Create();
  const CDialogUnits& units = page.Units();
  auto* text = page.GetDlgItemAs<CColorPicker>(IDC_TEXT_COLOR);
  auto* shadow = page.GetDlgItemAs<CColorPicker>(IDC_SHADOW_COLOR);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(shadow, nullptr);
  const ColorPickerGeometry geometry = text->Geometry();
  const QRect placed = units.ToPixels(50, 7, 50, 14);
  // Position and width come from the template's 50 units; the 14 units of height give way to the
  // picker's own height.
  EXPECT_EQ(text->geometry(), QRect(placed.topLeft(), QSize(placed.width(), geometry.Height())));
  // Narrower than the arrow and a swatch need: as wide as they need.
  EXPECT_EQ(shadow->geometry().topLeft(), units.ToPixels(50, 27, 8, 30).topLeft());
  // Proves that 8 units really are below the minimum; otherwise the width check that follows would
  // say nothing about widening.
  EXPECT_GT(geometry.MinimumWidth(), units.ToPixelsX(8));
  EXPECT_EQ(shadow->width(), geometry.MinimumWidth());
  EXPECT_EQ(shadow->height(), geometry.Height());
  // The label's text is "Te&xt:", and the name is read without the mnemonic mark.
  EXPECT_EQ(AccessibleNameOf(text), "Text:");
  EXPECT_EQ(AccessibleNameOf(shadow), "Shadow:");
}

TEST(ColorPickerPageTest, EveryNotificationCarriesThePickersControlId) {
  CColorDialogPage page;
  page.show();
  auto* shadow = page.GetDlgItemAs<CColorPicker>(IDC_SHADOW_COLOR);
  ASSERT_NE(shadow, nullptr);
  std::vector<int> ids;
  // One recorder serves four signals, so the list shows that each of them passes the picker's
  // control ID as its second argument.
  const auto record = [&ids](COLORREF, int controlId) { ids.push_back(controlId); };
  QObject::connect(shadow, &CColorPicker::DroppedDown, &page, record);
  QObject::connect(shadow, &CColorPicker::SelectionChanged, &page, record);
  QObject::connect(shadow, &CColorPicker::ClosedUp, &page, record);
  QObject::connect(shadow, &CColorPicker::SelectionEnded, &page, record);
  QTest::mouseClick(shadow, Qt::LeftButton);
  ASSERT_NE(shadow->Popup(), nullptr);
  QTest::keyClick(shadow->Popup(), Qt::Key_Right);  // to the custom box, then round to the first cell
  QTest::keyClick(shadow->Popup(), Qt::Key_Right);
  QTest::keyClick(shadow->Popup(), Qt::Key_Return);
  // Five reports: one drop-down, one change for each of the two Right keys, then close-up and end.
  EXPECT_EQ(ids, std::vector<int>(5, IDC_SHADOW_COLOR));
  EXPECT_EQ(page.m_shadowColor, CLR_DEFAULT);  // fields change only through the exchange
}
