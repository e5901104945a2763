/*
 * Reads a breakpoint's caption size from its stored text and writes the CSS rule for it.
 */
#include "framework/BreakpointFontSize.h"

#include "framework/Formatting.h"
#include "platform/ExtractSubString.h"
#include "platform/TextToInt.h"

bool LookupBreakpointFontSize(const CMapStringToString& breakpointData, int breakpoint, int& size) {
  CString values;
  if (!breakpointData.Lookup(IntToText(breakpoint), values)) return false;
  CString firstField;
  // Only the part before the first "|" counts: "12|3" gives 12.
  AfxExtractSubString(firstField, values, 0);
  size = TextToInt(firstField);
  return true;
}

CString GetBreakpointFontSizeCss(const CString& captionSelector, const CMapStringToString& breakpointData,
                                 int breakpoint, int fontSize) {
  int size = fontSize;
  int stored = 0;
  // A stored 0 counts as unset: with fontSize 14, "0|3" still gives 14.
  if (LookupBreakpointFontSize(breakpointData, breakpoint, stored) && stored != 0) size = stored;
  CString css = captionSelector;
  css += u"\r\n{\r\n   font-size: ";
  css += FormatPixelSize(size);
  css += u"px;\r\n}\r\n";
  return css;
}
