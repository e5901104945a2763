#pragma once
// How the arrow keys move the hover of the palette popup. Left and Up walk back through the
// grid and Right and Down forward; off either end of the grid the walk passes through the
// boxes (the automatic box counts as before the first cell, the box of the colour dialog as
// after the last one) and, without them, wraps round.

#include "framework/ui/rules/ColorPopupElement.h"

enum class ColorPopupArrow { Left, Up, Right, Down };

// The element the arrow moves the hover to. Without a hover yet the arrows start from before
// the first cell (row -1, column -1).
int MoveColorPopupHover(int hover, ColorPopupArrow arrow, ColorPopupBoxes boxes);
