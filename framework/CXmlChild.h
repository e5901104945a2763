#pragma once
// One entry of an element's list of children: the child element, which its parent owns and
// the document's arena holds. It reads as the owning pointer it stands for.

#include <cstddef>

class CXmlElement;

class CXmlChild {
 public:
  explicit CXmlChild(CXmlElement* element) : element_(element) {}

  CXmlElement* get() const { return element_; }
  CXmlElement* operator->() const { return element_; }
  CXmlElement& operator*() const { return *element_; }
  explicit operator bool() const { return element_ != nullptr; }
  bool operator==(std::nullptr_t) const { return element_ == nullptr; }

 private:
  CXmlElement* element_;
};
