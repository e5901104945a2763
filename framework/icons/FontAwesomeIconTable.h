#pragma once
// The icons of the Font Awesome 4 font, in the order its icon list shows them.

#include <array>
#include <optional>

#include "framework/icons/IconTableRow.h"
#include "platform/CString.h"

extern const std::array<IconTableRow, 636> FontAwesomeIconTable;

// The code point of the row named exactly identifier (case-sensitive).
std::optional<char32_t> FindFontAwesomeCode(const CString& identifier);
// One-character glyph text of that row; "" when no row has the name.
CString LookupFontAwesomeGlyph(const CString& identifier);
