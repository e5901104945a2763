#pragma once
// The plug-in's manual: a PDF file beside the plug-in file, opened by the Help buttons.

#include <functional>
#include <string>

#include "platform/CString.h"
#include "platform/DesktopShell.h"

// Full path of the plug-in file that this code is part of.
CString GetModuleFilePath();

// The manual's path for a plug-in file: ".zvx64", then ".zvx", then ".uzvx" in the file
// name becomes ".pdf" (the first occurrence of each).
CString HelpFilePathOf(const CString& moduleFile);

// Shows the manual at the UTF-8 path, and says what came of it.
using HelpFileOpener = std::function<DesktopOpenResult(const std::string& path)>;

// Replaces the opener (the desktop's default one to begin with) and answers the previous.
HelpFileOpener SetHelpFileOpener(HelpFileOpener opener);

// Shows the manual of this plug-in with the current opener; kNotStarted without one.
DesktopOpenResult OpenHelpFile();
