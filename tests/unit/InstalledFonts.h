#pragma once
// The fonts of the Debian packages the icon tests read: fonts-font-awesome,
// fonts-material-design-icons-iconfont and fonts-dejavu-core.

#include <filesystem>

#include "platform/CString.h"

inline const std::filesystem::path kFontAwesomeFontFile =
    "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
inline const std::filesystem::path kMaterialIconsFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
inline const std::filesystem::path kDejaVuSansFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline CString FontAwesomeFolder() { return CString::FromUtf8((kFontAwesomeFontFile.parent_path() / "").string()); }
