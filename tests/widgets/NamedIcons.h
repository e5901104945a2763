#pragma once
// An icon source for Orbalis's item dialog that offers the given names for one icon font and
// draws no glyph: the names are what the tests look at.

#include <memory>
#include <vector>

#include "framework/icons/CMenuItemIconSource.h"

class CNoGlyphs : public CIconGlyphLookup {
 public:
  CString GetFamilyName(const CString& family, const CString&) override { return family; }
  CString GetGlyph(const CString&, const CString&, const CString&) override { return {}; }
};

inline CMenuItemIconSource NamedIcons(const CString& family, std::vector<CString> names) {
  return {[family, names](const CString& asked, const CString&) {
            return asked == family ? names : std::vector<CString>{};
          },
          [] { return std::make_unique<CNoGlyphs>(); }};
}
