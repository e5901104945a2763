/*
 * Works out the square that a closed trigger button fills and paints its three-bar icon, computing
 * in 64 bits and saturating to int only when a RECT is built.
 */
#include "framework/TriggerButtonPreview.h"

#include <cstdint>

#include "framework/BoxSide.h"
#include "platform/SaturateToInt.h"

RECT GetButtonSquare(const RECT& box) {
  const std::int64_t side = SmallerSideOfInt64(box);
  return RECT{box.left, box.top, SaturateToInt(box.left + side), SaturateToInt(box.top + side)};
}

void DrawThreeBarIcon(CDeviceContext& dc, const RECT& square, int iconWidth, int barHeight, COLORREF color) {
  const std::int64_t side = static_cast<std::int64_t>(square.right) - square.left;
  // Division truncates toward zero, so a wider icon than the square starts left of it.
  const std::int64_t offset = (side - iconWidth) / 2;
  const std::int64_t left = square.left + offset;
  // In a square 40 wide, iconWidth 20 and barHeight 3 give offset 10, with bars starting 10, 16
  // and 22 below square.top.
  std::int64_t top = square.top + offset;
  for (int bar = 0; bar < 3; ++bar) {
    dc.FillSolidRect(
        RECT{SaturateToInt(left), SaturateToInt(top), SaturateToInt(left + iconWidth), SaturateToInt(top + barHeight)},
        color);
    top += 2 * static_cast<std::int64_t>(barHeight);
  }
}
