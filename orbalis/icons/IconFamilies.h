#pragma once
// Tests that pick the families whose icons come from the built-in tables.

#include "platform/CString.h"

// "Font Awesome" or "FontAwesome", exact and case-sensitive.
bool IsFontAwesomeFamily(const CString& family);
// "Material Icons", exact.
bool IsMaterialIconsFamily(const CString& family);
// "glyphicons halflings" in any letter case.
bool IsHalflingsFamily(const CString& family);
