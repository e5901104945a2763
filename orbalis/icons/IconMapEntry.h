#pragma once
// Map entries "name|code": their fields and the glyph they name.

#include "platform/CString.h"

// Field n of text: the text between the n-th and the (n+1)-th separator, or up to the end;
// "" for a field beyond the last separator.
CString ExtractField(const CString& text, int n, char16_t separator = u'|');

// The code point that field 1 of an entry names: a single character is the glyph itself,
// anything else is read as hexadecimal (leading hex digits after an optional "0x"; not
// hexadecimal reads as 0). Code points above U+FFFF are kept whole; a number beyond the last
// code point keeps only its low 16 bits.
char32_t GlyphCodeOfField(const CString& field);
