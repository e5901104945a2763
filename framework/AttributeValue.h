#pragma once
// Text inside a double-quoted attribute of the published markup.

#include <string_view>

#include "platform/CString.h"

// Appends the value with each double quote written as "&quot;", so that a quote in a caption,
// an address, a target or an icon name cannot end the attribute and start another; every other
// character is written as it stands.
void AppendAttributeValue(CString& markup, std::u16string_view value);
