#pragma once
// One field of a text whose fields are separated by a character ("pdf|files", "12|x").

#include "platform/CString.h"
#include "platform/Types.h"

// Field index of full (0 is the text before the first separator). FALSE, with an empty
// result, when the text has fewer fields.
BOOL AfxExtractSubString(CString& result, const CString& full, int index, char16_t separator = u'|');
