#pragma once
// UTF-16 text with the operations of the framework's string class.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Types.h"

class CString;

// One argument of CString::Format; built implicitly from the values a caller passes.
class CFormatArgument {
 public:
  using Value = std::variant<long long, unsigned long long, double, std::u16string_view>;

  CFormatArgument(int value) : value_(static_cast<long long>(value)) {}
  CFormatArgument(long value) : value_(static_cast<long long>(value)) {}
  CFormatArgument(long long value) : value_(value) {}
  CFormatArgument(unsigned value) : value_(static_cast<unsigned long long>(value)) {}
  CFormatArgument(unsigned long value) : value_(static_cast<unsigned long long>(value)) {}
  CFormatArgument(unsigned long long value) : value_(value) {}
  CFormatArgument(double value) : value_(value) {}
  CFormatArgument(const char16_t* text) : value_(std::u16string_view(text ? text : u"")) {}
  CFormatArgument(std::u16string_view text) : value_(text) {}
  CFormatArgument(const CString& text);

  const Value& value() const { return value_; }

 private:
  Value value_;
};

class CString {
 public:
  CString() = default;
  CString(const char16_t* text) : text_(text ? text : u"") {}
  CString(const char16_t* text, int length) : text_(text, static_cast<std::size_t>(length)) {}
  CString(std::u16string text) : text_(std::move(text)) {}
  CString(std::u16string_view text) : text_(text) {}
  CString(char16_t ch, int repeat) : text_(static_cast<std::size_t>(repeat > 0 ? repeat : 0), ch) {}

  // Conversions at the edges of the system: files, command line, terminal.
  static CString FromUtf8(std::string_view utf8);
  std::string ToUtf8() const;
  // Decodes UTF-8 and reports malformed input instead of substituting.
  static bool TryFromUtf8(std::string_view utf8, CString& result);

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  const char16_t* GetString() const { return text_.c_str(); }
  operator const char16_t*() const { return text_.c_str(); }
  const std::u16string& Str() const { return text_; }
  std::u16string& Str() { return text_; }
  std::u16string_view View() const { return text_; }

  char16_t GetAt(int index) const { return text_[static_cast<std::size_t>(index)]; }
  void SetAt(int index, char16_t ch) { text_[static_cast<std::size_t>(index)] = ch; }

  CString& operator=(const char16_t* text);
  CString& operator+=(const CString& text);
  CString& operator+=(const char16_t* text);
  CString& operator+=(char16_t ch);
  CString& operator+=(std::u16string_view text);
  void Append(std::u16string_view text) { text_.append(text); }
  void AppendChar(char16_t ch) { text_.push_back(ch); }
  void Reserve(int capacity) { text_.reserve(static_cast<std::size_t>(capacity)); }

  int Compare(const char16_t* other) const;
  int CompareNoCase(const char16_t* other) const;
  // CompareNoCase of any two texts.
  static int CompareNoCase(std::u16string_view a, std::u16string_view b);

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;

  // -1 when not found; a start beyond the end finds nothing.
  int Find(char16_t ch, int start = 0) const;
  int Find(const char16_t* text, int start = 0) const;
  int ReverseFind(char16_t ch) const;

  CString& MakeLower();
  CString& MakeUpper();
  CString& MakeReverse();

  // Number of replacements made.
  int Replace(char16_t oldCh, char16_t newCh);
  int Replace(const char16_t* oldText, const char16_t* newText);
  int Remove(char16_t ch);
  int Insert(int index, const char16_t* text);
  int Insert(int index, char16_t ch);
  int Delete(int index, int count = 1);

  CString& Trim();
  // The part of text that Trim would keep, without making a string of the whole.
  static std::u16string_view TrimmedView(std::u16string_view text);
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim(char16_t ch);
  CString& TrimLeft(const char16_t* chars);
  CString& TrimRight(const char16_t* chars);

  // printf-style formatting: %d %i %u %x %X %c %s %f %e %g %% with flags, width and precision.
  // %s takes UTF-16 text; the argument types are checked instead of trusted.
  template <typename... Args>
  void Format(const char16_t* format, const Args&... args) {
    FormatList(format, {CFormatArgument(args)...});
  }
  template <typename... Args>
  void AppendFormat(const char16_t* format, const Args&... args) {
    AppendFormatList(format, {CFormatArgument(args)...});
  }
  void FormatList(const char16_t* format, std::initializer_list<CFormatArgument> args);
  void AppendFormatList(const char16_t* format, std::initializer_list<CFormatArgument> args);

  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CString& a, const char16_t* b) { return a.text_ == (b ? b : u""); }
  friend auto operator<=>(const CString& a, const CString& b) { return a.text_ <=> b.text_; }

  friend CString operator+(const CString& a, const CString& b);
  friend CString operator+(const CString& a, const char16_t* b);
  friend CString operator+(const char16_t* a, const CString& b);
  friend CString operator+(const CString& a, char16_t b);
  friend CString operator+(char16_t a, const CString& b);

 private:
  std::u16string text_;
};

inline CFormatArgument::CFormatArgument(const CString& text) : value_(text.View()) {}

// Lower and upper case of one UTF-16 code unit (ASCII, Latin-1, Greek, Cyrillic).
char16_t ToLowerChar(char16_t ch);
char16_t ToUpperChar(char16_t ch);
// Lower case of ASCII letters only, as protocols and markup compare names.
constexpr char16_t ToAsciiLowerChar(char16_t ch) {
  return ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch - u'A' + u'a') : ch;
}

template <>
struct std::hash<CString> {
  std::size_t operator()(const CString& text) const noexcept { return std::hash<std::u16string>()(text.Str()); }
};
