#pragma once
// The attributes of the start tags of an HTML fragment, read as a browser reads them where it
// matters for a site's files: comments, end tags and declarations carry none, the text of
// script, style, textarea and title elements is no markup, names are compared ignoring case
// and character references in values are decoded.

#include <functional>
#include <string>
#include <string_view>

struct HtmlAttribute {
  std::string element;  // the tag's name, in lower case
  std::string name;     // in lower case
  std::string value;    // decoded; empty for an attribute without a value
};

// Calls visit for every attribute of every start tag of the UTF-8 text, in order; linear in
// the length of the text.
void ForEachHtmlAttribute(std::string_view html, const std::function<void(const HtmlAttribute&)>& visit);

// The text with its character references decoded: "&amp;", "&lt;", "&gt;", "&quot;", "&apos;"
// and the numeric ones ("&#233;", "&#xE9;"); any other "&" stays as it is.
std::string DecodeHtmlReferences(std::string_view text);
