#pragma once
// The closed trigger button as both plug-ins show it in the editor: a shape in the square at
// the box's top-left corner with a three-bar icon over it.

#include "platform/CDeviceContext.h"
#include "platform/Types.h"

// The square at the box's top-left corner whose side is the box's smaller dimension.
RECT GetButtonSquare(const RECT& box);

// Three bars iconWidth wide and barHeight high, 2 x barHeight apart, in colour. The icon is
// centred horizontally on the square and its top placed as if it were iconWidth high.
void DrawThreeBarIcon(CDeviceContext& dc, const RECT& square, int iconWidth, int barHeight, COLORREF color);
