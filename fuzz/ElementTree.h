#pragma once
// Checks of a parsed element tree, walked without recursion like the trees themselves.

#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "framework/CXmlElement.h"

// Every child points back at the element that holds it (when the reader links them), and
// every element's text decodes.
inline void CheckElementTree(const CXmlElement& root, bool linked) {
  std::vector<const CXmlElement*> pending{&root};
  while (!pending.empty()) {
    const CXmlElement* element = pending.back();
    pending.pop_back();
    Require(element->GetValue().GetLength() <= element->value.GetLength(), "decoding made a text longer");
    for (const auto& child : element->children) {
      Require(child != nullptr, "an element holds an empty child");
      if (linked) Require(child->parent == element, "a child does not point back at its parent");
      pending.push_back(child.get());
    }
  }
}

// The levels below the element (0 for a leaf).
inline int DepthOf(const CXmlElement& root) {
  int deepest = 0;
  std::vector<std::pair<const CXmlElement*, int>> pending{{&root, 0}};
  while (!pending.empty()) {
    const auto [element, depth] = pending.back();
    pending.pop_back();
    if (depth > deepest) deepest = depth;
    for (const auto& child : element->children) pending.emplace_back(child.get(), depth + 1);
  }
  return deepest;
}

// Both trees hold the same names, texts, attributes and shape.
inline bool SameElementTree(const CXmlElement& first, const CXmlElement& second) {
  std::vector<std::pair<const CXmlElement*, const CXmlElement*>> pending{{&first, &second}};
  while (!pending.empty()) {
    const auto [a, b] = pending.back();
    pending.pop_back();
    if (a->name != b->name || a->value != b->value || a->attributeText != b->attributeText ||
        !(a->attributes == b->attributes) || a->children.size() != b->children.size()) {
      return false;
    }
    for (std::size_t i = 0; i < a->children.size(); ++i)
      pending.emplace_back(a->children[i].get(), b->children[i].get());
  }
  return true;
}
