#pragma once
// The placeholders that the plug-ins leave in their texts for the host: "$ID$" for the
// object's identifier, "$LEFT$" and "$TOP$" for its position on the page in pixels. Where a
// text gives the left edge as a length, "$LEFT$px", it becomes a length that keeps the box
// inside a viewport narrower than the page's boxes reach (see BoxLeftLength).

#include "platform/CString.h"
#include "platform/Types.h"

struct PlaceholderValues {
  CString id;
  CString left;
  CString top;
  CString leftLength;  // for "$LEFT$px"
};

// pageWidth: how far the page's boxes reach, the right edge of the right-most one.
PlaceholderValues PlaceholdersOf(const CString& id, const RECT& rect, int pageWidth);

// The box's left edge as a CSS length: where the box stands on a viewport at least as wide as
// pageWidth, exactly as placed; on a narrower one the room left of every box shrinks in the
// same proportion, so that each box stays inside the viewport and the boxes keep their order
// from left to right: min(Lpx, calc((100vw - Wpx) * L / (pageWidth - W))). It is made of the
// viewport's width alone, so that it means the same wherever a style sheet uses it: as a
// position, and in a length that is measured from the box's left edge.
CString BoxLeftLength(const RECT& box, int pageWidth);

// Every placeholder replaced, in one pass over the text; any other "$" stays as it is.
CString ReplacePlaceholders(const CString& text, const PlaceholderValues& values);
