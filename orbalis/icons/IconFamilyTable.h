#pragma once
// The known icon font families: display name and the family name stored in the font.

#include <array>
#include <string_view>

#include "platform/CString.h"

struct IconFamilyRow {
  std::u16string_view displayName;
  std::u16string_view fontFamilyName;
};

extern const std::array<IconFamilyRow, 21> IconFamilyTable;

// The first row whose display name equals the family exactly; nullptr when there is none.
const IconFamilyRow* FindIconFamily(const CString& displayName);
