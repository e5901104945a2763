/*
 * Compares family names with fixed spellings; Font Awesome alone has two, and only Halflings
 * ignores letter case.
 */
#include "orbalis/icons/IconFamilies.h"

bool IsFontAwesomeFamily(const CString& family) { return family == u"Font Awesome" || family == u"FontAwesome"; }

bool IsMaterialIconsFamily(const CString& family) { return family == u"Material Icons"; }

bool IsHalflingsFamily(const CString& family) { return family.CompareNoCase(u"glyphicons halflings") == 0; }
