#pragma once
// How an icon list finds what it draws: the plug-in that knows its icon fonts answers for a
// family of its font library.

#include "platform/CString.h"

class CIconGlyphLookup {
 public:
  virtual ~CIconGlyphLookup() = default;

  // The name under which the platform's text drawing selects the family's font.
  virtual CString GetFamilyName(const CString& family, const CString& libraryFolder) = 0;
  // The glyph text of one of the family's icons; "" when the family has no such icon.
  virtual CString GetGlyph(const CString& family, const CString& libraryFolder, const CString& identifier) = 0;
};
