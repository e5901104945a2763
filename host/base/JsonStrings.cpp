#include "host/base/JsonStrings.h"

namespace {

constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

bool IsPlain(unsigned char byte) { return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\'; }

// How many bytes from `at` need no escape.
std::size_t PlainRun(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsPlain(static_cast<unsigned char>(text[end]))) ++end;
  return end - at;
}

void AppendEscape(std::string& json, unsigned char byte) {
  switch (byte) {
    case '"': json += "\\\""; return;
    case '\\': json += "\\\\"; return;
    case '\b': json += "\\b"; return;
    case '\t': json += "\\t"; return;
    case '\n': json += "\\n"; return;
    case '\f': json += "\\f"; return;
    case '\r': json += "\\r"; return;
    default: {
      constexpr char kHexDigits[] = "0123456789abcdef";
      json += "\\u00";
      json.push_back(kHexDigits[byte >> 4]);
      json.push_back(kHexDigits[byte & 0xF]);
    }
  }
}

// The character of UTF-8 that starts at a byte of 0x80 or more: how many bytes it takes, or,
// when it is not whole, how many of its bytes were there (at least the first), which one
// replacement character stands for.
struct Utf8Character {
  std::size_t length;
  bool whole;
};

Utf8Character CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return {1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return {i, false};
    const auto next = static_cast<unsigned char>(text[at + i]);
    const unsigned char low = i == 1 ? secondLow : 0x80;
    const unsigned char high = i == 1 ? secondHigh : 0xBF;
    if (next < low || next > high) return {i, false};
  }
  return {length, true};
}

}  // namespace

bool IsUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    const Utf8Character character = CharacterAt(text, at);
    if (!character.whole) return false;
    at += character.length;
  }
  return true;
}

bool AppendJsonString(std::string& json, std::string_view text, NonUtf8Text nonUtf8) {
  const std::size_t start = json.size();
  json.reserve(start + text.size() + 2);
  json.push_back('"');
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t plain = PlainRun(text, at);
    json.append(text.substr(at, plain));
    at += plain;
    if (at == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      AppendEscape(json, byte);
      ++at;
      continue;
    }
    const Utf8Character character = CharacterAt(text, at);
    if (character.whole) {
      json.append(text.substr(at, character.length));
    } else if (nonUtf8 == NonUtf8Text::kRefuse) {
      json.resize(start);
      return false;
    } else {
      json += kReplacementCharacter;
    }
    at += character.length;
  }
  json.push_back('"');
  return true;
}
