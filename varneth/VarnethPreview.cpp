#include <cstdint>

#include "framework/TriggerButtonPreview.h"
#include "platform/CScreen.h"
#include "platform/CSelectedPenAndBrush.h"
#include "platform/MulDiv.h"
#include "platform/SaturateToInt.h"
#include "varneth/CZelvoraExtension.h"

namespace varneth {

namespace {

constexpr int kMinimumWidth = 10;
constexpr int kPointsPerInch = 72;
// Caption sizes are laid out for a screen of this resolution whatever the real one has.
constexpr int kLayoutDpi = 96;
// Tall capitals and small letters, so that the height covers both.
constexpr char16_t kMeasuredText[] = u"XYxy";

}  // namespace

// The closed trigger: a square, rounded by the border radius, with the three-bar icon over it.
void CZelvoraExtension::Draw(HDC dc, const RECT* box) {
  if (dc == nullptr || box == nullptr) return;
  const RECT square = GetButtonSquare(*box);
  {
    const CPen pen{PS_INSIDEFRAME, borderWidth, borderWidth != 0 ? borderColor : buttonBackColor};
    const CSelectedPenAndBrush selection(*dc, pen, CBrush::Solid(buttonBackColor));
    const int corner = SaturateToInt(2 * static_cast<std::int64_t>(borderRadius));
    dc->RoundRect(square, corner, corner);
  }
  const int barHeight = static_cast<int>(static_cast<float>(buttonIconSize) / 5.0f);
  DrawThreeBarIcon(*dc, square, buttonIconSize, barHeight, iconColor);
}

// Tall enough for one line of captions in the caption font, plus the vertical padding.
void CZelvoraExtension::GetMinimumSize(int& width, int& height) {
  width = kMinimumWidth;
  const int dpi = CScreen::GetLogicalDpi();
  CFontDescription font;
  font.faceName = fontName;
  font.height = MulDiv(-MulDiv(fontSize, dpi, kPointsPerInch), kLayoutDpi, dpi);
  const int textHeight = CScreen::GetTextExtent(kMeasuredText, font).cy;
  height = SaturateToInt(static_cast<std::int64_t>(textHeight) + paddingTop + paddingBottom);
}

}  // namespace varneth
