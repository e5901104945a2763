/*
 * Opens the font only long enough to read its name.
 */
#include "platform/freetype/FontFamilyName.h"

#include "platform/freetype/CFreeTypeFont.h"

CString ReadFontFamilyName(const CString& fontFile) { return CFreeTypeFont(fontFile).GetFamilyName(); }
