#pragma once
// The caption font size kept per responsive breakpoint: pairs of the breakpoint number in
// decimal and "|"-separated values whose first field is the size in points.

#include "platform/CMapStringToString.h"
#include "platform/CString.h"

// The size stored for the breakpoint (the integer value of the first field); false, with
// size untouched, when the breakpoint has no pair.
bool LookupBreakpointFontSize(const CMapStringToString& breakpointData, int breakpoint, int& size);
// The rule that sets the caption size of one breakpoint: the stored size, or fontSize when
// the breakpoint has none or it reads as 0.
CString GetBreakpointFontSizeCss(const CString& captionSelector, const CMapStringToString& breakpointData,
                                 int breakpoint, int fontSize);
