#pragma once
// Which element of the palette popup holds the colour it opened with, and what the element
// under the mouse or the keyboard reports to the picker.

#include "framework/ui/rules/ColorPopupElement.h"
#include "platform/Types.h"

// The automatic box for CLR_DEFAULT when there is one; else the first cell of that colour;
// else the box of the colour dialog when there is one, since the colour came from there.
int ChosenColorPopupIndex(COLORREF initial, ColorPopupBoxes boxes);

struct ColorPopupHoverReport {
  COLORREF color = 0;
  // The reported colour is also the one the popup ends with.
  bool becomesChosen = false;
};

// A cell reports its colour and the automatic box CLR_DEFAULT, each becoming the choice;
// the box of the colour dialog reports the initial colour and leaves the choice alone.
ColorPopupHoverReport ReportOfColorPopupHover(int index, COLORREF initial);
