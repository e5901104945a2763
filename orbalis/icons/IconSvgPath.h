#pragma once
// The SVG image of an icon: its glyph's outline, moved to the top left corner, sized and centred
// in a square view box of the em size, written as path data.

#include "platform/CString.h"
#include "platform/freetype/CGlyphOutlineSource.h"

// The box in which the glyph is laid out before it is moved to the corner.
constexpr double kIconLayoutBoxSize = 1000;

// Path data of the character's outline at em size emSize; width and height receive the view box
// (at least emSize each). "" when the font cannot be read or the character has no outline;
// width and height are then left as they are.
CString MakeIconSVGPath(const CGlyphOutlineSource& source, const CString& fontFile, char32_t code, int emSize,
                        int& width, int& height);
