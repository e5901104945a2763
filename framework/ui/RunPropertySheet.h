#pragma once
// The property sheet both plug-ins edit an object in: captioned with the plug-in's name, the
// General page and then the plug-in's Style page, modal to the host's window.

#include "platform/CString.h"
#include "platform/Types.h"

class CPropertyPage;

// TRUE when the user confirmed with OK; Cancel, Escape and closing the window answer FALSE.
// The pages are filled before and read after; they outlive the sheet.
BOOL RunPropertySheet(const CString& caption, HWND parent, CPropertyPage& generalPage, CPropertyPage& stylePage);
