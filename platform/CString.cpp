#include "platform/CString.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/TextScan.h"
#include "platform/Utf16.h"

namespace {

// The same value, passed as a count to append, means up to the end.
constexpr std::size_t kNotFound = std::u16string::npos;

int ToIndex(std::size_t position) { return position == kNotFound ? -1 : static_cast<int>(position); }

// Six ASCII blanks count. A no-break space, U+00A0, does not, so trimming leaves it in place.
bool IsSpace(char16_t ch) {
  return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == u'\v' || ch == u'\f';
}

// The lead byte tells the length and the bytes after it carry six bits each: U+20AC becomes E2 82
// AC and U+1F600 becomes F0 9F 98 80. ToUtf8 replaces lone surrogates beforehand, because this
// would encode them as three bytes.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

void AppendUtf16(std::u16string& out, char32_t code) {
  if (code < kFirstSupplementaryCodePoint) {
    out.push_back(static_cast<char16_t>(code));
  } else {
    out.push_back(HighSurrogateOf(code));
    out.push_back(LowSurrogateOf(code));
  }
}

// Decodes one UTF-8 sequence at utf8[i]; false on a malformed one.
bool DecodeUtf8(std::string_view utf8, std::size_t& i, char32_t& code) {
  // The index moves on success alone, so after a failure the caller still stands on the offending
  // byte. The code may then hold a partial value and must not be used.
  const auto lead = static_cast<unsigned char>(utf8[i]);
  int extra = 0;
  // The smallest code point that needs this sequence length. A lower result is an overlong form,
  // such as C0 80 for zero, and is refused at the end.
  char32_t minimum = 0;
  if (lead < 0x80) {
    code = lead;
    ++i;
    return true;
  }
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
    minimum = 0x10000;
  } else {
    // A continuation byte (80 to BF) or a byte from F8 up cannot start a sequence.
    return false;
  }
  // The last continuation byte sits at i + extra, so that index must exist. E2 82 at the very end
  // of the input lacks its third byte and fails here.
  if (i + static_cast<std::size_t>(extra) >= utf8.size()) return false;
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) return false;
    code = (code << 6) | (next & 0x3F);
  }
  // Surrogates have a meaning in UTF-16 pairs alone, and nothing lies past U+10FFFF: F4 90 80 80
  // would come out as 0x110000.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  i += static_cast<std::size_t>(extra) + 1;
  return true;
}

// One parsed % directive. Width and precision use -1 for absent because zero is a real precision:
// %.0f prints no decimals, while %f prints six.
struct FormatDirective {
  bool leftAlign = false;
  bool plusSign = false;
  bool spaceSign = false;
  bool alternate = false;
  bool zeroPad = false;
  int width = -1;
  int precision = -1;
  char conversion = 0;
};

// Formats one numeric argument through the C library, which owns these rules.
std::string FormatNumber(const FormatDirective& directive, const CFormatArgument::Value& value) {
  std::string format = "%";
  if (directive.leftAlign) format += '-';
  if (directive.plusSign) format += '+';
  if (directive.spaceSign) format += ' ';
  if (directive.alternate) format += '#';
  if (directive.zeroPad) format += '0';
  if (directive.width >= 0) format += std::to_string(directive.width);
  if (directive.precision >= 0) format += "." + std::to_string(directive.precision);
  const char conversion = directive.conversion == 'i' ? 'd' : directive.conversion;
  const bool floating =
      conversion == 'f' || conversion == 'e' || conversion == 'g' || conversion == 'E' || conversion == 'G';
  if (!floating) format += "ll";
  format += conversion;

  char buffer[512];
  int written = 0;
  if (floating) {
    double number = 0;
    if (const auto* d = std::get_if<double>(&value)) number = *d;
    else if (const auto* s = std::get_if<long long>(&value)) number = static_cast<double>(*s);
    else if (const auto* u = std::get_if<unsigned long long>(&value)) number = static_cast<double>(*u);
    written = std::snprintf(buffer, sizeof buffer, format.c_str(), number);
  } else if (conversion == 'd') {
    long long number = 0;
    if (const auto* s = std::get_if<long long>(&value)) number = *s;
    else if (const auto* u = std::get_if<unsigned long long>(&value)) number = static_cast<long long>(*u);
    else if (const auto* d = std::get_if<double>(&value)) number = static_cast<long long>(*d);
    written = std::snprintf(buffer, sizeof buffer, format.c_str(), number);
  } else {
    unsigned long long number = 0;
    if (const auto* u = std::get_if<unsigned long long>(&value)) number = *u;
    // A negative int printed with %x or %u shows its 32-bit two's complement, as the platform does.
    else if (const auto* s = std::get_if<long long>(&value))
      number = (*s < 0 && *s >= INT32_MIN) ? static_cast<std::uint32_t>(*s) : static_cast<unsigned long long>(*s);
    else if (const auto* d = std::get_if<double>(&value)) number = static_cast<unsigned long long>(*d);
    written = std::snprintf(buffer, sizeof buffer, format.c_str(), number);
  }
  if (written < 0) return {};
  return std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(written), sizeof buffer - 1));
}

// The width is a minimum in UTF-16 units; longer text is not cut. Text and characters come through
// here and are filled with spaces even under the 0 flag, while snprintf has already padded
// numbers.
void Pad(std::u16string& out, std::u16string_view text, const FormatDirective& directive) {
  const auto length = static_cast<int>(text.size());
  const int fill = directive.width > length ? directive.width - length : 0;
  if (!directive.leftAlign) out.append(static_cast<std::size_t>(fill), u' ');
  out.append(text);
  if (directive.leftAlign) out.append(static_cast<std::size_t>(fill), u' ');
}

}  // namespace

// Maps one unit to one unit, so the case methods can work in place and the length never changes.
char16_t ToLowerChar(char16_t ch) {
  if (ch >= u'A' && ch <= u'Z') return static_cast<char16_t>(ch + 32);
  if (ch < 0xC0) return ch;
  // 0xD7 is the multiplication sign amid the capitals.
  if ((ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)) return static_cast<char16_t>(ch + 32);
  if (ch >= 0x100 && ch <= 0x17F && ch != 0x130 && ch != 0x138 && ch != 0x149 && ch != 0x17F) {
    // In this block a capital stands directly before its small letter, but the parity shifts:
    // capitals are even at 0x100/0x101, odd at 0x139/0x13A, even again at 0x14A/0x14B and odd at
    // 0x179/0x17A. The units excluded above have no partner beside them.
    const bool evenUpper = (ch < 0x139) || (ch > 0x148 && ch < 0x179);
    if (evenUpper ? (ch % 2 == 0) : (ch % 2 == 1)) return static_cast<char16_t>(ch + 1);
    return ch;
  }
  // 0x3A2 is an unassigned gap in the Greek capitals.
  if (ch >= 0x391 && ch <= 0x3AB && ch != 0x3A2) return static_cast<char16_t>(ch + 32);
  if (ch >= 0x410 && ch <= 0x42F) return static_cast<char16_t>(ch + 32);
  // These Cyrillic capitals lie 80 below their small letters, not 32: 0x401 pairs with 0x451.
  if (ch >= 0x400 && ch <= 0x40F) return static_cast<char16_t>(ch + 80);
  return ch;
}

// Small sharp s, 0xDF, lies below 0xE0 and comes back unchanged; its usual capital form, SS, would
// need two units.
char16_t ToUpperChar(char16_t ch) {
  if (ch >= u'a' && ch <= u'z') return static_cast<char16_t>(ch - 32);
  if (ch < 0xE0) return ch;
  // 0xF7 is the division sign. 0xFF is outside the range because its capital is 0x178, not 0xDF.
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return static_cast<char16_t>(ch - 32);
  if (ch >= 0x100 && ch <= 0x17F && ch != 0x131 && ch != 0x138 && ch != 0x149 && ch != 0x17F) {
    const bool evenUpper = (ch < 0x139) || (ch > 0x148 && ch < 0x179);
    if (evenUpper ? (ch % 2 == 1) : (ch % 2 == 0)) return static_cast<char16_t>(ch - 1);
    return ch;
  }
  // Final sigma, 0x3C2, stays as it is, since 32 below it lies the unassigned 0x3A2.
  if (ch >= 0x3B1 && ch <= 0x3CB && ch != 0x3C2) return static_cast<char16_t>(ch - 32);
  if (ch >= 0x430 && ch <= 0x44F) return static_cast<char16_t>(ch - 32);
  if (ch >= 0x450 && ch <= 0x45F) return static_cast<char16_t>(ch - 80);
  return ch;
}

namespace {

// Plain ASCII, the most of any page or sheet, converts a block at a time: appends the run of
// plain ASCII at the start of text and answers the units it took.
template <typename To, typename From>
std::size_t AppendAsciiRun(std::basic_string<To>& out, std::basic_string_view<From> text) {
  const std::size_t run = AsciiPrefixLength(text);
  if (run == 0) return 0;
  // The old length must be taken before the resize, since the converters write directly into the
  // storage that the resize adds.
  const std::size_t at = out.size();
  out.resize(at + run);
  // The size of the target unit picks the direction: one byte when writing UTF-8, two when writing
  // UTF-16.
  if constexpr (sizeof(To) == 1) {
    NarrowAscii(out.data() + at, text.substr(0, run));
  } else {
    WidenAscii(out.data() + at, text.substr(0, run));
  }
  return run;
}

}  // namespace

// Never fails: a malformed byte becomes U+FFFD and decoding resumes at the next byte. A cut-off E2
// 82 therefore gives two replacement characters.
CString CString::FromUtf8(std::string_view utf8) {
  std::u16string out;
  // UTF-16 never takes more units than UTF-8 takes bytes, so this one reservation suffices.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    i += AppendAsciiRun(out, utf8.substr(i));
    // The run may have reached the end, and DecodeUtf8 reads its first byte without checking.
    if (i == utf8.size()) break;
    char32_t code = 0;
    if (DecodeUtf8(utf8, i, code)) {
      AppendUtf16(out, code);
    } else {
      out.push_back(u'\xFFFD');
      ++i;
    }
  }
  return CString(std::move(out));
}

// Decodes into a local string, so that result keeps its old content when the input is refused.
bool CString::TryFromUtf8(std::string_view utf8, CString& result) {
  std::u16string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    i += AppendAsciiRun(out, utf8.substr(i));
    if (i == utf8.size()) break;
    char32_t code = 0;
    if (!DecodeUtf8(utf8, i, code)) return false;
    AppendUtf16(out, code);
  }
  result = CString(std::move(out));
  return true;
}

std::string CString::ToUtf8() const {
  const std::u16string_view text = text_;
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    i += AppendAsciiRun(out, text.substr(i));
    if (i == text.size()) break;
    char32_t code = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      code = CodePointOfPair(text[i], text[i + 1]);
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      code = 0xFFFD;  // a lone surrogate has no UTF-8 form
    }
    AppendUtf8(out, code);
    ++i;
  }
  return out;
}

CString& CString::operator=(const char16_t* text) {
  text_ = text ? text : u"";
  return *this;
}

CString& CString::operator+=(const CString& text) {
  text_ += text.text_;
  return *this;
}

CString& CString::operator+=(const char16_t* text) {
  if (text) text_ += text;
  return *this;
}

CString& CString::operator+=(char16_t ch) {
  text_.push_back(ch);
  return *this;
}

CString& CString::operator+=(std::u16string_view text) {
  text_.append(text);
  return *this;
}

// Orders by UTF-16 unit value, not by language, and narrows the library's result to -1, 0 or 1.
int CString::Compare(const char16_t* other) const {
  const int result = text_.compare(other ? other : u"");
  return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char16_t* other) const {
  return CompareNoCase(text_, std::u16string_view(other ? other : u""));
}

int CString::CompareNoCase(std::u16string_view a, std::u16string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const char16_t x = ToLowerChar(a[i]);
    const char16_t y = ToLowerChar(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// A count beyond the end gives the whole text, because substr stops there.
CString CString::Left(int count) const {
  if (count <= 0) return {};
  return CString(text_.substr(0, static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
  if (count <= 0) return {};
  // Without the limit, the unsigned subtraction below would wrap for a count longer than the text.
  const auto n = std::min(static_cast<std::size_t>(count), text_.size());
  return CString(text_.substr(text_.size() - n));
}

CString CString::Mid(int first) const {
  if (first < 0) first = 0;
  if (static_cast<std::size_t>(first) >= text_.size()) return {};
  return CString(text_.substr(static_cast<std::size_t>(first)));
}

// A negative start moves to 0 without shortening the count: Mid(-2, 3) gives the first three
// units.
CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count <= 0 || static_cast<std::size_t>(first) >= text_.size()) return {};
  return CString(text_.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

int CString::Find(char16_t ch, int start) const {
  if (start < 0) start = 0;
  // A start equal to the length is still allowed; searching for an empty text there answers that
  // length.
  if (static_cast<std::size_t>(start) > text_.size()) return -1;
  return ToIndex(text_.find(ch, static_cast<std::size_t>(start)));
}

int CString::Find(const char16_t* text, int start) const {
  if (start < 0) start = 0;
  if (!text || static_cast<std::size_t>(start) > text_.size()) return -1;
  return ToIndex(text_.find(text, static_cast<std::size_t>(start)));
}

int CString::ReverseFind(char16_t ch) const { return ToIndex(text_.rfind(ch)); }

CString& CString::MakeLower() {
  for (auto& ch : text_) ch = ToLowerChar(ch);
  return *this;
}

CString& CString::MakeUpper() {
  for (auto& ch : text_) ch = ToUpperChar(ch);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(text_.begin(), text_.end());
  return *this;
}

int CString::Replace(char16_t oldCh, char16_t newCh) {
  int count = 0;
  for (auto& ch : text_) {
    if (ch == oldCh) {
      ch = newCh;
      ++count;
    }
  }
  return count;
}

// Scans left to right without overlaps and does not look into inserted text: replacing aa by b in
// aaa gives ba and answers 1. Both arguments may point into this string, since text_ stays
// untouched until the new buffer is complete.
int CString::Replace(const char16_t* oldText, const char16_t* newText) {
  const std::u16string_view from(oldText ? oldText : u"");
  const std::u16string_view to(newText ? newText : u"");
  // An empty search text would match at the same place forever in the loop below.
  if (from.empty()) return 0;
  std::size_t position = text_.find(from);
  if (position == kNotFound) return 0;
  // One pass into a new buffer keeps many replacements in a long text linear.
  std::u16string out;
  out.reserve(text_.size());
  std::size_t copied = 0;
  int count = 0;
  while (position != kNotFound) {
    // Copies the stretch between the previous match and this one; copied marks where the unread
    // source begins.
    out.append(text_, copied, position - copied);
    out.append(to);
    copied = position + from.size();
    ++count;
    position = text_.find(from, copied);
  }
  out.append(text_, copied, kNotFound);
  text_ = std::move(out);
  return count;
}

int CString::Remove(char16_t ch) {
  const auto before = text_.size();
  std::erase(text_, ch);
  return static_cast<int>(before - text_.size());
}

// An index outside the text is moved to the nearer end, so -1 inserts in front and a large one
// appends. Answers the new length.
int CString::Insert(int index, const char16_t* text) {
  index = std::clamp(index, 0, GetLength());
  text_.insert(static_cast<std::size_t>(index), text ? text : u"");
  return GetLength();
}

int CString::Insert(int index, char16_t ch) {
  index = std::clamp(index, 0, GetLength());
  text_.insert(text_.begin() + index, ch);
  return GetLength();
}

// A negative index deletes from the front with the full count, and a count past the end stops
// there. Answers the remaining length.
int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count > 0 && index < GetLength()) {
    text_.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  }
  return GetLength();
}

// The right end goes first, so that erasing at the front has fewer units to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }

// The answer points into the caller's text and is valid no longer than that. For text of blanks
// alone, first reaches the end, the second loop does not run and the view is empty.
std::u16string_view CString::TrimmedView(std::u16string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsSpace(text[first])) ++first;
  std::size_t end = text.size();
  while (end > first && IsSpace(text[end - 1])) --end;
  return text.substr(first, end - first);
}

CString& CString::TrimLeft() {
  std::size_t first = 0;
  while (first < text_.size() && IsSpace(text_[first])) ++first;
  text_.erase(0, first);
  return *this;
}

CString& CString::TrimRight() {
  std::size_t end = text_.size();
  while (end > 0 && IsSpace(text_[end - 1])) --end;
  text_.erase(end);
  return *this;
}

CString& CString::Trim(char16_t ch) {
  // A zero-terminated set of one. If ch is itself zero, the set is empty and nothing is trimmed.
  const char16_t chars[2] = {ch, 0};
  return TrimRight(chars).TrimLeft(chars);
}

// The argument is a set of single units, not a prefix: trimming with ab turns babac into c.
CString& CString::TrimLeft(const char16_t* chars) {
  const std::u16string_view set(chars ? chars : u"");
  std::size_t first = 0;
  while (first < text_.size() && set.find(text_[first]) != kNotFound) ++first;
  text_.erase(0, first);
  return *this;
}

CString& CString::TrimRight(const char16_t* chars) {
  const std::u16string_view set(chars ? chars : u"");
  std::size_t end = text_.size();
  while (end > 0 && set.find(text_[end - 1]) != kNotFound) --end;
  text_.erase(end);
  return *this;
}

void CString::FormatList(const char16_t* format, std::initializer_list<CFormatArgument> args) {
  text_.clear();
  AppendFormatList(format, args);
}

void CString::AppendFormatList(const char16_t* format, std::initializer_list<CFormatArgument> args) {
  const std::u16string_view pattern(format ? format : u"");
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != u'%') {
      text_.push_back(pattern[i]);
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == u'%') {
      text_.push_back(u'%');
      ++i;
      continue;
    }
    FormatDirective directive;
    std::size_t j = i + 1;
    for (; j < pattern.size(); ++j) {
      const char16_t flag = pattern[j];
      if (flag == u'-') directive.leftAlign = true;
      else if (flag == u'+') directive.plusSign = true;
      else if (flag == u' ') directive.spaceSign = true;
      else if (flag == u'#') directive.alternate = true;
      else if (flag == u'0') directive.zeroPad = true;
      else break;
    }
    while (j < pattern.size() && pattern[j] >= u'0' && pattern[j] <= u'9') {
      directive.width = std::max(directive.width, 0) * 10 + (pattern[j] - u'0');
      ++j;
    }
    if (j < pattern.size() && pattern[j] == u'.') {
      directive.precision = 0;
      ++j;
      while (j < pattern.size() && pattern[j] >= u'0' && pattern[j] <= u'9') {
        directive.precision = directive.precision * 10 + (pattern[j] - u'0');
        ++j;
      }
    }
    while (j < pattern.size() && (pattern[j] == u'l' || pattern[j] == u'h' || pattern[j] == u'I')) ++j;
    if (j >= pattern.size()) {
      text_.append(pattern.substr(i));
      return;
    }
    directive.conversion = static_cast<char>(pattern[j]);
    i = j;
    if (next == args.end()) continue;  // a missing argument prints nothing
    const CFormatArgument::Value& value = (next++)->value();
    switch (directive.conversion) {
      case 's':
      case 'S': {
        std::u16string_view text;
        if (const auto* view = std::get_if<std::u16string_view>(&value)) text = *view;
        if (directive.precision >= 0 && static_cast<std::size_t>(directive.precision) < text.size())
          text = text.substr(0, static_cast<std::size_t>(directive.precision));
        Pad(text_, text, directive);
        break;
      }
      case 'c':
      case 'C': {
        char16_t ch = 0;
        if (const auto* s = std::get_if<long long>(&value)) ch = static_cast<char16_t>(*s);
        else if (const auto* u = std::get_if<unsigned long long>(&value)) ch = static_cast<char16_t>(*u);
        Pad(text_, std::u16string_view(&ch, 1), directive);
        break;
      }
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'o':
      case 'f':
      case 'e':
      case 'E':
      case 'g':
      case 'G': {
        if (std::holds_alternative<std::u16string_view>(value)) break;
        const std::string number = FormatNumber(directive, value);
        for (const char c : number) text_.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
        break;
      }
      default: break;
    }
  }
}

// Reserving for both parts first means a single allocation at most.
CString operator+(const CString& a, const CString& b) {
  std::u16string out;
  out.reserve(a.text_.size() + b.text_.size());
  out.append(a.text_).append(b.text_);
  return CString(std::move(out));
}

CString operator+(const CString& a, const char16_t* b) {
  CString out(a);
  out += b;
  return out;
}

CString operator+(const char16_t* a, const CString& b) {
  CString out(a);
  out += b;
  return out;
}

CString operator+(const CString& a, char16_t b) {
  CString out(a);
  out += b;
  return out;
}

CString operator+(char16_t a, const CString& b) {
  // This is the character-and-repeat constructor, which makes a string of one unit.
  CString out(CString(a, 1));
  out += b;
  return out;
}
