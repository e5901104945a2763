#include "framework/JsonTokenizer.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "framework/JsonResult.h"

namespace {

bool IsHexDigit(char16_t ch) {
  return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

bool IsEscapedCharacter(char16_t ch) {
  switch (ch) {
    case u'"':
    case u'/':
    case u'\\':
    case u'b':
    case u'f':
    case u'n':
    case u'r':
    case u't': return true;
    default: return false;
  }
}

bool EndsPrimitive(char16_t ch) {
  switch (ch) {
    case u'\t':
    case u'\r':
    case u'\n':
    case u' ':
    case u',':
    case u']':
    case u'}': return true;
    default: return false;
  }
}

// Each of four UTF-16 units read as one 64-bit word.
constexpr std::uint64_t kEveryUnit = 0x0001000100010001u;

// Whether any of the four units is zero.
constexpr bool HasZeroUnit(std::uint64_t four) { return ((four - kEveryUnit) & ~four & (kEveryUnit << 15)) != 0; }

// The length of text before its first zero character, read four characters at a time.
std::size_t LengthBeforeZero(std::u16string_view text) {
  const char16_t* const characters = text.data();
  std::size_t length = 0;
  for (; length + 4 <= text.size(); length += 4) {
    std::uint64_t four;
    std::memcpy(&four, characters + length, sizeof four);
    if (HasZeroUnit(four)) break;
  }
  while (length < text.size() && characters[length] != u'\0') ++length;
  return length;
}

constexpr int kUnclosedString = -1;
constexpr int kBadEscape = -2;

}  // namespace

int JsonTokenizer::Tokenize(std::u16string_view json, std::size_t mostNested) {
  tokens_.clear();
  openContainers_.clear();
  chainTop_.clear();
  // Token positions are ints; a text beyond their range cannot be described. Otherwise the
  // scan itself stops at the first zero character, which ends the text.
  if (json.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    json = json.substr(0, LengthBeforeZero(json));
    if (json.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return kJsonInvalid;
  }
  const int length = static_cast<int>(json.size());
  int attachTo = -1;
  bool inComment = false;
  for (int j = 0; j < length; ++j) {
    const char16_t ch = json[static_cast<std::size_t>(j)];
    if (inComment) {
      if (ch == u'\0') break;
      if (ch == u'\r' || ch == u'\n') inComment = false;
      continue;
    }
    // Indents are most of a laid-out map; a plain test passes them faster than the switch.
    if (ch == u' ') continue;
    switch (ch) {
      case u'\0': return openContainers_.empty() ? kJsonSuccess : kJsonUnclosed;
      case u'\t':
      case u'\r':
      case u'\n': break;
      case u'{':
      case u'[': {
        if (openContainers_.size() >= mostNested) return kJsonTooDeep;
        const int container = AddToken(ch == u'{' ? JsonToken::kObject : JsonToken::kArray, j, -1, attachTo);
        openContainers_.push_back(container);
        attachTo = container;
        break;
      }
      case u'}':
      case u']': {
        const int result = CloseContainer(ch == u'}' ? JsonToken::kObject : JsonToken::kArray, j, attachTo);
        if (result != kJsonSuccess) return result;
        break;
      }
      case u'"': {
        const int closing = ScanString(json, j);
        if (closing == kBadEscape) return kJsonInvalid;
        // An unclosed string ends the text.
        if (closing == kUnclosedString) return openContainers_.empty() ? kJsonSuccess : kJsonUnclosed;
        AddToken(JsonToken::kString, j + 1, closing, attachTo);
        j = closing;
        break;
      }
      case u':': attachTo = static_cast<int>(tokens_.size()) - 1; break;
      case u',':
        if (attachTo != -1 && tokens_[static_cast<std::size_t>(attachTo)].type != JsonToken::kObject &&
            tokens_[static_cast<std::size_t>(attachTo)].type != JsonToken::kArray) {
          attachTo = tokens_[static_cast<std::size_t>(attachTo)].parent;
        }
        break;
      case u'/': inComment = true; break;
      default: {
        const int end = ScanPrimitive(json, j);
        if (end < 0) return kJsonInvalid;
        AddToken(JsonToken::kPrimitive, j, end, attachTo);
        // The character that ended the primitive is read next.
        j = end - 1;
        break;
      }
    }
  }
  return openContainers_.empty() ? kJsonSuccess : kJsonUnclosed;
}

int JsonTokenizer::AddToken(int type, int start, int end, int attachTo) {
  const int index = static_cast<int>(tokens_.size());
  // Filled where it lies: a token made apart and copied in is read back before its parts
  // have all been written.
  JsonToken& token = tokens_.emplace_back();
  token.type = type;
  token.start = start;
  token.end = end;
  token.parent = attachTo;
  if (attachTo != -1) {
    ++tokens_[static_cast<std::size_t>(attachTo)].size;
    chainTop_.push_back(chainTop_[static_cast<std::size_t>(attachTo)]);
  } else {
    chainTop_.push_back(index);
  }
  return index;
}

// Every token made since the innermost open container lies below it, so the first open
// container above the last token is the innermost one; without one, the walk would end at
// the top of the last token's chain.
int JsonTokenizer::CloseContainer(int type, int position, int& attachTo) {
  if (tokens_.empty()) return kJsonInvalid;
  if (!openContainers_.empty()) {
    JsonToken& container = tokens_[static_cast<std::size_t>(openContainers_.back())];
    if (container.type != type) return kJsonInvalid;
    container.end = position + 1;
    attachTo = container.parent;
    openContainers_.pop_back();
    return kJsonSuccess;
  }
  const JsonToken& top = tokens_[static_cast<std::size_t>(chainTop_.back())];
  if (top.type != type || attachTo == -1) return kJsonInvalid;
  return kJsonSuccess;
}

int JsonTokenizer::ScanString(std::u16string_view json, int opening) {
  const int length = static_cast<int>(json.size());
  int k = opening + 1;
  // Past the characters that need no look, four at a time: most strings hold none but the last.
  for (; k + 4 <= length; k += 4) {
    std::uint64_t four;
    std::memcpy(&four, json.data() + k, sizeof four);
    if (HasZeroUnit(four) || HasZeroUnit(four ^ kEveryUnit * u'"') || HasZeroUnit(four ^ kEveryUnit * u'\\')) break;
  }
  for (; k < length; ++k) {
    const char16_t ch = json[static_cast<std::size_t>(k)];
    if (ch == u'"') return k;
    // A zero character ends the text, and with it the string.
    if (ch == u'\0') return kUnclosedString;
    if (ch != u'\\' || k + 1 >= length) continue;
    ++k;
    const char16_t escaped = json[static_cast<std::size_t>(k)];
    if (escaped == u'\0') return kUnclosedString;
    if (escaped == u'u') {
      // Up to four hexadecimal digits; fewer when the text ends.
      for (int digit = 0; digit < 4 && k + 1 < length && json[static_cast<std::size_t>(k + 1)] != u'\0'; ++digit) {
        if (!IsHexDigit(json[static_cast<std::size_t>(k + 1)])) return kBadEscape;
        ++k;
      }
    } else if (!IsEscapedCharacter(escaped)) {
      return kBadEscape;
    }
  }
  return kUnclosedString;
}

int JsonTokenizer::ScanPrimitive(std::u16string_view json, int first) {
  const int length = static_cast<int>(json.size());
  int k = first;
  for (; k < length; ++k) {
    const char16_t ch = json[static_cast<std::size_t>(k)];
    // A zero character ends the text, and with it the primitive.
    if (EndsPrimitive(ch) || ch == u'\0') break;
    if (ch < 0x20 || ch >= 0x7F) return -1;
  }
  return k;
}
