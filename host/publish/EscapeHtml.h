#pragma once
// Text written into a published page as the text of an element or an attribute's value.

#include "platform/CString.h"

// "&", "<", ">" and the double quote escaped.
CString EscapeHtml(const CString& text);
