#pragma once
// Each menu of a published page stands in a navigation landmark with a name of its own, so
// that screen readers list the page's menus apart from each other and from its content.

#include <vector>

#include "platform/CString.h"

// The name every menu has unless the site file gives it one.
inline constexpr const char16_t* kDefaultMenuName = u"Menu";

// The names in their order, a name met before on the page followed by its count ("Menu 2").
std::vector<CString> DistinctMenuNames(const std::vector<CString>& names);

// The menu's markup with its first <nav> element named, unless that already has a name of its
// own; markup without a <nav> element is put inside a named one.
CString NamedMenuMarkup(const CString& html, const CString& name);
