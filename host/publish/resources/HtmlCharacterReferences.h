#pragma once
// The characters that an HTML text names by reference: HTML's whole set of named references
// ("&nbsp;", "&check;", "&NotEqualTilde;", and the old names that may go without their ";"
// such as "&copy"), generated into HtmlNamedReferencesData.cpp by
// tools/generate_html_references.py from the table Debian's Python carries.

#include <span>
#include <string_view>

struct HtmlNamedReference {
  std::string_view name;  // without its "&"; with its ";" but for the old names
  char32_t first;
  char32_t second;  // the second character of the few names that stand for two; 0 otherwise
};

// Every named reference, in ascending byte order of the names.
std::span<const HtmlNamedReference> HtmlNamedReferences();

// The named reference that `text` begins with (the text after an "&"), as HTML reads it: the
// longest name of the table that the text begins with; null when there is none.
const HtmlNamedReference* NamedReferenceAt(std::u16string_view text);
