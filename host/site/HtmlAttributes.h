#pragma once
// The attributes of the start tags of an HTML fragment, read as a browser reads them where it
// matters for a site's files: comments, end tags and declarations carry none, the text of
// script, style, textarea and title elements is no markup, names are compared ignoring case
// and the character references of values are read as their characters.

#include <functional>
#include <string>
#include <string_view>

#include "platform/CString.h"

struct HtmlAttribute {
  std::u16string element;  // the tag's name, in lower case
  std::u16string name;     // in lower case
  CString value;           // empty for an attribute without a value
};

// Calls visit for every attribute of every start tag of the text, in order; linear in the
// length of the text.
void ForEachHtmlAttribute(std::u16string_view html, const std::function<void(const HtmlAttribute&)>& visit);
