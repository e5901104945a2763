#pragma once
// One element of an XML (or JSON) document: its name, raw attributes, raw text and children.
// The element owns its children; the document's arena holds the memory of all of them and
// gives it back when the document is cleared, so that no element is released one by one.

#include <cstddef>
#include <string_view>

#include "framework/CXmlAttributes.h"
#include "framework/CXmlChildren.h"
#include "framework/CXmlText.h"
#include "platform/CString.h"

class CXmlArena;

class CXmlElement {
 public:
  using Children = CXmlChildren;

  // No cursor: the child walk has not started or has passed the last child.
  static constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

  // An element whose children, lists and texts come from the arena.
  explicit CXmlElement(CXmlArena& arena) : arena_(&arena) {}
  // Children point at their parent, so an element stays where it was made.
  CXmlElement(const CXmlElement&) = delete;
  CXmlElement& operator=(const CXmlElement&) = delete;

  // The raw value stored for the attribute (exact name); "" when absent.
  CString GetAttribute(const CString& attributeName) const;
  // The text with its character references decoded.
  CString GetValue() const;
  // Whether the element has the name, in any case (the site structure's tags are read so).
  bool IsNamed(const char16_t* tagName) const;

  // Restarts the walk over the children; the first child, or nullptr when there is none.
  CXmlElement* GetFirstChild();
  // The child after the one last returned by the walk; nullptr at the end or before the walk.
  CXmlElement* GetNextChild();

  // Appends a child that points back at this element.
  CXmlElement* AppendChild();
  // Empties the list of children. Nothing is released one by one: the arena holds every
  // descendant until the document is cleared, so a tree of any depth goes without recursion.
  void DestroyChildren();
  // Reads name="value" pairs from attributeText into attributes; only double quotes delimit.
  void ReadAttributes();

  CXmlText name;
  CXmlText attributeText;
  Children children;
  CXmlAttributes attributes;
  CXmlElement* parent = nullptr;
  std::size_t childPosition = kNoPosition;
  CXmlText value;

 private:
  friend class CXmlDocument;

  // A child without a parent link, as AddElement and the JSON reader make them.
  CXmlElement* AppendUnlinkedChild();
  // The text kept in the arena, for texts that are not read in place.
  std::u16string_view Keep(std::u16string_view text);

  CXmlArena* arena_;
};
