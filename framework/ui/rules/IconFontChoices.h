#pragma once
// The icon fonts Orbalis's General page offers: Font Awesome, which is always there, then one
// font per sub-folder of the icon font library.

#include <vector>

#include "platform/CString.h"

inline constexpr char16_t kBuiltInIconFont[] = u"Font Awesome";

// "Font Awesome", then the title of every sub-folder of the library folder (its name without
// the part from its last "."), in the order the file system lists them; names that begin with
// "_" are left out. Without a folder, only "Font Awesome".
std::vector<CString> IconFontChoices(const CString& libraryFolder);

// The choice named as the remembered font, ignoring case; the first choice when none is.
int IconFontSelection(const std::vector<CString>& choices, const CString& remembered);
