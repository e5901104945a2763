#pragma once
// The fixed forms in which numbers, colours and font sizes are written into CSS.

#include "platform/CString.h"
#include "platform/CStringArray.h"
#include "platform/Types.h"

// n in decimal ("%d").
CString IntToText(int n);
// "#RRGGBB" in upper-case hexadecimal; the top byte of the colour is ignored.
CString ColorToHex(COLORREF color);
// "rgba(r,g,b,a)" with the opacity alpha / 255 to two decimals; alpha is not clamped.
CString ColorToRgba(COLORREF color, int alpha);
// The pixel size of a point size, as the host's editor rounds it.
CString FormatPixelSize(int points);
// Appends the text unless an equal entry (case-sensitive) is already in the list.
void AddUnique(CStringArray& list, const CString& text);
