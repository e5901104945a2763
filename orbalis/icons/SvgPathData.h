#pragma once
// The path data text of an outline: "M", "L" and "C" commands with whole-number coordinates.

#include "platform/CString.h"
#include "platform/freetype/GlyphOutline.h"

// Writes the outline point by point: a start begins a figure ("M", closing an open one with
// "Z " first), a line point is "L", a line point with the close flag is "L" and "Z ", and a
// Bezier point is "C" with its two following points; points of any other type write nothing.
// Points are separated by single spaces; coordinates are rounded half away from zero.
CString WriteSvgPathData(const GlyphOutline& outline);
