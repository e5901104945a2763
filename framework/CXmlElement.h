#pragma once
// One element of an XML (or JSON) document: its name, raw attributes, raw text and children.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/CMapStringToString.h"
#include "platform/CString.h"

class CXmlElement {
 public:
  using Children = std::vector<std::unique_ptr<CXmlElement>>;

  // No cursor: the child walk has not started or has passed the last child.
  static constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

  // Defined out of line, so that making an element runs its member initializers only, without
  // clearing its bytes first.
  CXmlElement();
  // Children point at their parent, so an element stays where it was made.
  CXmlElement(const CXmlElement&) = delete;
  CXmlElement& operator=(const CXmlElement&) = delete;
  ~CXmlElement();

  // The raw value stored for the attribute (exact name); "" when absent.
  CString GetAttribute(const CString& attributeName) const;
  // The text with its character references decoded.
  CString GetValue() const;

  // Restarts the walk over the children; the first child, or nullptr when there is none.
  CXmlElement* GetFirstChild();
  // The child after the one last returned by the walk; nullptr at the end or before the walk.
  CXmlElement* GetNextChild();

  // Appends a child that points back at this element.
  CXmlElement* AppendChild();
  // Destroys every descendant without recursion and without allocating, so that no tree, however
  // deep, can exhaust the stack or fail for want of memory while it is destroyed.
  void DestroyChildren();
  // Reads name="value" pairs from attributeText into attributes; only double quotes delimit.
  void ReadAttributes();

  CString name;
  CString attributeText;
  Children children;
  CMapStringToString attributes;
  CXmlElement* parent = nullptr;
  std::size_t childPosition = kNoPosition;
  CString value;
};
