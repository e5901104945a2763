#pragma once
// The family name a font file gives for itself.

#include "platform/CString.h"

// "" when the file cannot be read as a font or names no family.
CString ReadFontFamilyName(const CString& fontFile);
