#pragma once
// What Orbalis's menu item dialog takes from the plug-in's icon code: the icons an icon font
// offers, and the glyph lookup its icon list draws them with.

#include <functional>
#include <memory>
#include <vector>

#include "framework/icons/CIconGlyphLookup.h"
#include "platform/CString.h"

struct CMenuItemIconSource {
  // The names after "(none)", for an icon font and the library folder it may lie in.
  std::function<std::vector<CString>(const CString& family, const CString& libraryFolder)> names;
  // A new lookup for one icon list.
  std::function<std::unique_ptr<CIconGlyphLookup>()> glyphs;
};
