#pragma once
// The order in which assistive tools read the palette popup's elements, top to bottom as they
// stand: the automatic box when there is one, the cells row by row, then the box of the colour
// dialog when there is one.

#include "framework/ui/rules/ColorPopupElement.h"

int ColorPopupElementCount(ColorPopupBoxes boxes);
// The element read at that place, or kColorPopupNoElement beyond them.
int ColorPopupElementAtPlace(int place, ColorPopupBoxes boxes);
// Where the element is read, or -1 for an element the popup does not have.
int ColorPopupPlaceOfElement(int element, ColorPopupBoxes boxes);
