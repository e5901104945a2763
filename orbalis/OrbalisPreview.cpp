#include "framework/TriggerButtonPreview.h"
#include "orbalis/CZelvoraExtension.h"
#include "platform/CSelectedPenAndBrush.h"

namespace orbalis {

namespace {

constexpr int kMinimumSide = 10;

}  // namespace

// The closed button: a circle in the background colour with the three-bar icon over it.
void CZelvoraExtension::Draw(HDC dc, const RECT* box) {
  if (dc == nullptr || box == nullptr) return;
  const RECT square = GetButtonSquare(*box);
  {
    const CSelectedPenAndBrush selection(*dc, CPen{PS_INSIDEFRAME, 1, backColor}, CBrush::Solid(backColor));
    dc->Ellipse(square);
  }
  const int barHeight = static_cast<int>(static_cast<float>(iconSize) * 0.2f);
  DrawThreeBarIcon(*dc, square, iconSize, barHeight, iconColor);
}

void CZelvoraExtension::GetMinimumSize(int& width, int& height) {
  width = kMinimumSide;
  height = kMinimumSide;
}

}  // namespace orbalis
