#include "platform/TextScan.h"

#include <algorithm>
#include <cstring>

namespace {

// Units a block; each block's loop has a fixed count, which is what lets it be vectorised.
constexpr std::size_t kBlock = 16;

template <typename Unit>
std::size_t AsciiPrefix(std::basic_string_view<Unit> text) {
  std::size_t length = 0;
  for (; length + kBlock <= text.size(); length += kBlock) {
    unsigned bits = 0;
    for (std::size_t k = 0; k < kBlock; ++k) bits |= static_cast<unsigned>(text[length + k]);
    if (bits >= 0x80) break;
  }
  while (length < text.size() && static_cast<unsigned>(text[length]) < 0x80) ++length;
  return length;
}

// Each unit converted into a block of the target's own, then copied: the target may be any
// memory, which would keep the compiler from converting straight into it.
template <typename To, typename From>
void ConvertAscii(To* to, std::basic_string_view<From> text) {
  std::size_t i = 0;
  for (; i + kBlock <= text.size(); i += kBlock) {
    To block[kBlock];
    for (std::size_t k = 0; k < kBlock; ++k) block[k] = static_cast<To>(text[i + k]);
    std::memcpy(to + i, block, sizeof block);
  }
  for (; i < text.size(); ++i) to[i] = static_cast<To>(text[i]);
}

}  // namespace

std::size_t AsciiPrefixLength(std::u16string_view text) { return AsciiPrefix(text); }
std::size_t AsciiPrefixLength(std::string_view text) { return AsciiPrefix(text); }
void NarrowAscii(char* to, std::u16string_view text) { ConvertAscii(to, text); }
void WidenAscii(char16_t* to, std::string_view text) { ConvertAscii(to, text); }

std::size_t FindCodeUnit(std::u16string_view text, char16_t unit, std::size_t from) {
  std::size_t at = from;
  // Equalities or-ed together: compares and ors, where the least of the units' differences took
  // a chain of steps per block (three times as long over a page of 95 KB).
  for (; at + 2 * kBlock <= text.size(); at += 2 * kBlock) {
    unsigned found = 0;
    for (std::size_t k = 0; k < 2 * kBlock; ++k) found |= static_cast<unsigned>(text[at + k] == unit);
    if (found != 0) break;
  }
  for (; at < text.size(); ++at) {
    if (text[at] == unit) return at;
  }
  return std::u16string_view::npos;
}
