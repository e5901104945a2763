#pragma once
// What the user reads when Help shows no manual: why, and where the manual is, so that it can
// be opened some other way.

#include "platform/CString.h"
#include "platform/DesktopShell.h"

// The message for the manual at that path, which is there or not, after the desktop's answer.
CString ManualNotShown(const CString& manual, bool manualExists, DesktopOpenResult result);
