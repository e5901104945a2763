#include "host/base/MessageText.h"

namespace {

// Longer texts are cut to their first kShownBytes bytes.
constexpr std::size_t kLongestQuoted = 64;
constexpr std::size_t kShownBytes = 32;

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string QuotedText(std::string_view text) {
  std::string_view shown = text;
  if (text.size() > kLongestQuoted) {
    std::size_t cut = kShownBytes;
    // Never inside the bytes of one character.
    while (cut > 0 && IsUtf8Continuation(text[cut])) --cut;
    shown = text.substr(0, cut);
  }
  std::string quoted = "\"";
  for (const char ch : shown) quoted += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? ' ' : ch;
  quoted += '"';
  if (shown.size() < text.size())
    quoted.insert(quoted.size() - 1, "...") += " (" + std::to_string(text.size()) + " bytes)";
  return quoted;
}
