#pragma once
// A text of an element tree (a name, a value, an attribute text): read in place from the
// document's text or its arena, which hold it as long as the tree, so that a parse copies no
// text of its own. It reads as a CString does, and converts to one where a copy is wanted.

#include <string>
#include <string_view>

#include "platform/CString.h"

class CXmlText {
 public:
  CXmlText() = default;
  // Views into the document: a copy made by a caller would outlive the tree unnoticed, so
  // callers copy into a CString instead.
  CXmlText(const CXmlText&) = delete;
  CXmlText& operator=(const CXmlText&) = delete;

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  std::u16string_view View() const { return text_; }
  operator CString() const { return CString(text_); }
  std::string ToUtf8() const { return CString(text_).ToUtf8(); }

  int CompareNoCase(const char16_t* other) const {
    return CString::CompareNoCase(text_, std::u16string_view(other ? other : u""));
  }

  friend bool operator==(const CXmlText& a, const CXmlText& b) { return a.text_ == b.text_; }
  friend bool operator==(const CXmlText& a, const CString& b) { return a.text_ == b.View(); }
  friend bool operator==(const CXmlText& a, std::u16string_view b) { return a.text_ == b; }
  friend bool operator==(const CXmlText& a, const char16_t* b) { return a.text_ == std::u16string_view(b ? b : u""); }

 private:
  friend class CXmlDocument;
  friend class CXmlElement;
  friend class CXmlAttributes;

  // The text must live as long as the tree: the document's text, its arena or a literal.
  void Refer(std::u16string_view text) { text_ = text; }

  std::u16string_view text_;
};
