#include "framework/CXmlElement.h"

#include <string_view>
#include <utility>

#include "framework/CXmlDocument.h"

CXmlElement::CXmlElement() = default;

CXmlElement::~CXmlElement() { DestroyChildren(); }

void CXmlElement::DestroyChildren() {
  childPosition = kNoPosition;
  // Leaves are destroyed where they stand, last child first. The way back up is the parent link
  // of each element on the way down, set again here because elements of a JSON document have
  // none: a tree of any depth goes without the call stack and without memory of its own.
  CXmlElement* element = this;
  while (true) {
    if (!element->children.empty()) {
      CXmlElement* last = element->children.back().get();
      if (last->children.empty()) {
        element->children.pop_back();
      } else {
        last->parent = element;
        element = last;
      }
      continue;
    }
    if (element == this) break;
    element = element->parent;
  }
  // Gives back the list's own room too.
  Children().swap(children);
}

CString CXmlElement::GetAttribute(const CString& attributeName) const {
  CString found;
  attributes.Lookup(attributeName, found);
  return found;
}

CString CXmlElement::GetValue() const { return CXmlDocument::DecodeEntities(value); }

CXmlElement* CXmlElement::GetFirstChild() {
  childPosition = 0;
  return GetNextChild();
}

CXmlElement* CXmlElement::GetNextChild() {
  if (childPosition >= children.size()) {
    childPosition = kNoPosition;
    return nullptr;
  }
  return children[childPosition++].get();
}

CXmlElement* CXmlElement::AppendChild() {
  children.push_back(std::make_unique<CXmlElement>());
  CXmlElement* child = children.back().get();
  child->parent = this;
  return child;
}

void CXmlElement::ReadAttributes() {
  const std::u16string_view text = attributeText.View();
  constexpr auto npos = std::u16string_view::npos;
  std::size_t pointer = 0;
  while (pointer < text.size()) {
    const std::size_t equals = text.find(u'=', pointer);
    if (equals == npos) return;
    CString attributeName(CString::TrimmedView(text.substr(pointer, equals - pointer)));
    const std::size_t opening = text.find(u'"', equals + 1);
    if (opening == npos) {
      // A name without any quoted value: keep the name, there is nothing further to read.
      attributes.SetAt(std::move(attributeName), CString());
      return;
    }
    const std::size_t closing = text.find(u'"', opening + 1);
    if (closing == npos) {
      // An unterminated value runs to the end of the tag rather than being lost.
      attributes.SetAt(std::move(attributeName), CString(text.substr(opening + 1)));
      return;
    }
    attributes.SetAt(std::move(attributeName), CString(text.substr(opening + 1, closing - opening - 1)));
    pointer = closing + 1;
  }
}
