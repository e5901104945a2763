/*
 * Builds the message from its arguments alone, checking neither disk nor desktop itself.
 */
#include "framework/ui/rules/ManualNotShown.h"

CString ManualNotShown(const CString& manual, bool manualExists, DesktopOpenResult result) {
  if (!manualExists) return CString(u"The manual cannot be shown: there is no file\n") + manual;
  // Any result but kNotStarted gets the second reason, so call this only after opening failed.
  const CString reason = result == DesktopOpenResult::kNotStarted
                             ? CString(u"The desktop could not be asked to open the manual.")
                             : CString(u"No program on this computer opened the manual.");
  return reason + u"\n\nThe manual is the PDF file\n" + manual + u"\n\nOpen it with a PDF viewer.";
}
