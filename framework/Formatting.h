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
// Rounds half away from zero: the value plus or minus one half, truncated toward zero. Values
// beyond the range of int give its nearest end; not-a-number gives 0.
int RoundHalfAway(double value);
// The value with two decimals, without trailing zeros or a bare point: 9.6 is "9.6", 5.0 is "5".
CString FormatDecimal(double value);
// Three spaces for each level of nesting; empty for level 0 and below.
CString Indent(int level);
// The CSS timing function of an easing index of the Style pages; empty for any other index.
CString EasingTimingFunction(int easing);
