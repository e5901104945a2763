#pragma once
// The placeholders that the plug-ins leave in their texts for the host: "$ID$" for the
// object's identifier, "$LEFT$" and "$TOP$" for its position on the page in pixels.

#include "platform/CString.h"
#include "platform/Types.h"

struct PlaceholderValues {
  CString id;
  CString left;
  CString top;
};

PlaceholderValues PlaceholdersOf(const CString& id, const RECT& rect);

// Every placeholder replaced, in one pass over the text; any other "$" stays as it is.
CString ReplacePlaceholders(const CString& text, const PlaceholderValues& values);
