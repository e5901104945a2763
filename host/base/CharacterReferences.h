#pragma once
// Character references of HTML and XML texts ("&#233;", "&#xE9;", "&amp;").

#include <optional>
#include <string_view>

#include "platform/CString.h"

// The code point a numeric reference names, from its text between "&#" and ";" ("233",
// "xE9"); nothing when that is no number or a number beyond the last code point.
std::optional<char32_t> NumericReferenceCode(std::u16string_view number);

// The text with the references of XML read as their characters: the five named ones ("&amp;",
// "&lt;", "&gt;", "&quot;", "&apos;") and the numeric ones that name a character. Anything else
// that starts with "&" stays as written.
CString DecodeXmlReferences(const CString& text);
