#pragma once
// Reading the number at the start of a text, as the run-time library's text-to-integer call does.

#include "platform/CString.h"

// Leading white space, an optional sign, then decimal digits; whatever follows is ignored.
// 0 when there are no digits; values beyond the range of an int saturate.
int TextToInt(const CString& text);
