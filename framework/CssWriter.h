#pragma once
// Writes style rules as the host's pages expect them: selector lines, "{", declaration lines
// indented by three spaces, "}", every line ending with CR LF. A line is given as pieces that
// are joined as they stand; numbers are written in decimal.

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/Formatting.h"
#include "platform/CString.h"

class CssWriter {
 public:
  explicit CssWriter(std::size_t capacity) { text_.reserve(capacity); }

  template <typename... Parts>
  void SelectorLine(const Parts&... parts) {
    (Put(parts), ...);
    text_ += u"\r\n";
  }
  void Open() { text_ += u"{\r\n"; }
  // A rule with a single selector line, opened.
  void Rule(std::u16string_view selector) {
    SelectorLine(selector);
    Open();
  }
  template <typename... Parts>
  void Declaration(const Parts&... parts) {
    text_ += u"   ";
    (Put(parts), ...);
    text_ += u"\r\n";
  }
  void End() { text_ += u"}\r\n"; }

  CString Take() { return CString(std::move(text_)); }

 private:
  void Put(std::u16string_view part) { text_ += part; }
  void Put(const char16_t* part) { text_ += part; }
  void Put(const CString& part) { text_ += part.View(); }
  void Put(int number) { text_ += IntToText(number).View(); }

  std::u16string text_;
};
