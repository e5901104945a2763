#pragma once
// The font of the Debian package fonts-font-awesome, which the icon tests read.

#include <filesystem>

#include "platform/CString.h"

inline const std::filesystem::path kFontAwesomeFontFile = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
inline CString FontAwesomeFolder() { return CString::FromUtf8((kFontAwesomeFontFile.parent_path() / "").string()); }
