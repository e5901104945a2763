#pragma once
// Which names the font list offers, and in which order. The list holds the installed
// families a caption can be set in, and the web-safe names the system draws in a family of
// the same metrics, so that a page's "Arial" shows selected where Arial itself is missing.

#include <functional>
#include <vector>

#include "platform/CString.h"

struct InstalledFontFamily {
  // As the font database names it, with the foundry in brackets where several make it.
  CString name;
  bool scalable = false;
  bool symbol = false;
  // A name the toolkit gives to a default family of the system, not a font of its own.
  bool standsForAnother = false;
};

// The family the system draws text of the named family in.
using FontResolver = std::function<CString(const CString& name)>;

// Every scalable family that is not a symbol font, stands for no other and whose name does
// not begin with "@", once and without its foundry; then each web-safe name that is not
// installed itself but that the system draws in one of its stand-ins. In list order.
std::vector<CString> ListedFontNames(const std::vector<InstalledFontFamily>& installed, const FontResolver& resolve);

// The name without a trailing " [foundry]".
CString FamilyWithoutFoundry(const CString& name);
// The list's order: by name without regard to letter case, then with it.
bool ComesFirstInFontList(const CString& a, const CString& b);
