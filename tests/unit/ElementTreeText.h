#pragma once
// An element tree written as one line, name[attributeText]="value"{children}: the parts a
// reader of the tree can see, compared whole. Any tree of elements with these parts can be
// written, so that a tree made another way compares with the reader's.

#include <string>

template <typename Element>
std::string DescribeTree(const Element& element) {
  std::string out = element.name.ToUtf8();
  if (!element.attributeText.IsEmpty()) out += "[" + element.attributeText.ToUtf8() + "]";
  if (!element.value.IsEmpty()) out += "=\"" + element.value.ToUtf8() + "\"";
  if (!element.children.empty()) {
    out += "{";
    for (std::size_t i = 0; i < element.children.size(); ++i) {
      if (i > 0) out += ",";
      out += DescribeTree(*element.children[i]);
    }
    out += "}";
  }
  return out;
}
