#pragma once
// The CSS class name under which an icon's glyph rule is published.

#include "platform/CString.h"

// The identifier with every space and every "." replaced by "-".
CString MakeIconClassName(const CString& identifier);
