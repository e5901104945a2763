#pragma once
// The icon fonts Orbalis's General page offers: Font Awesome, which is always there, then one
// font per sub-folder of the icon font library.

#include <vector>

#include "platform/CString.h"

inline constexpr char16_t kBuiltInIconFont[] = u"Font Awesome";

struct CIconFontList {
  std::vector<CString> choices;
  int selection = 0;
  bool enabled = true;
};

// The "Icon Font:" list when the page opens. With a library folder: "Font Awesome", then the
// title of every sub-folder (its name without the part from its last "."), in the order the
// file system lists them, leaving out names that begin with "_"; the remembered font is
// selected, ignoring case, or else the first. Without a folder there is nothing to choose: the
// list is disabled and shows the remembered font, so that confirming the page keeps it.
CIconFontList ListIconFonts(const CString& libraryFolder, const CString& remembered);
