/*
 * Reads the number in one pass, gathering the digits as a 64-bit magnitude and applying the sign
 * and the upper int bound at the end.
 */
#include "platform/TextToInt.h"

#include <cstdint>
#include <limits>

namespace {

bool IsBlank(char16_t ch) {
  return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == u'\v' || ch == u'\f';
}

}  // namespace

int TextToInt(const CString& text) {
  const std::u16string_view characters = text.View();
  std::size_t at = 0;
  while (at < characters.size() && IsBlank(characters[at])) ++at;
  bool negative = false;
  if (at < characters.size() && (characters[at] == u'+' || characters[at] == u'-')) {
    negative = characters[at] == u'-';
    ++at;
  }
  // One beyond the magnitude of the smallest int is enough to know that the value saturates.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; at < characters.size() && characters[at] >= u'0' && characters[at] <= u'9'; ++at) {
    magnitude = magnitude * 10 + (characters[at] - u'0');
    // Holding the magnitude at 2147483648 keeps the next step within 64 bits however many digits
    // follow; "-2147483648" comes out exact, and "2147483648" becomes 2147483647 below.
    if (magnitude > kLimit) magnitude = kLimit;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}
