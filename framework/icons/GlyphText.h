#pragma once
// The text an icon's glyph is drawn or written as, and back.

#include "platform/CString.h"

// The glyph text of a code point: one UTF-16 unit, or a surrogate pair above U+FFFF; a number
// beyond the last code point keeps only its low 16 bits.
CString GlyphTextOfCode(char32_t code);
// The code point at the start of a glyph text (a surrogate pair counts as one); 0 for "".
char32_t CodeOfGlyphText(const CString& glyph);
