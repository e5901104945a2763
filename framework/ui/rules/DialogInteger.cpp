/*
 * Parses in one pass with a single index over spaces, sign, digits and spaces, after which the
 * index must stand at the end of the text.
 */
#include "framework/ui/rules/DialogInteger.h"

#include <cstdint>
#include <limits>

namespace {

bool IsSpace(char16_t ch) { return ch == u' ' || (ch >= u'\t' && ch <= u'\r'); }

}  // namespace

std::optional<int> ParseDialogInteger(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  const std::size_t firstDigit = i;
  // One more than the largest int, so that -2147483648 gets through. Giving up beyond it keeps the
  // 64-bit value from overflowing, however long the text is.
  constexpr std::int64_t kLimit = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1;
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    if (value > kLimit) return std::nullopt;
  }
  // Rejects an empty text, blanks alone and a lone sign.
  if (i == firstDigit) return std::nullopt;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i != text.size()) return std::nullopt;
  if (negative) value = -value;
  // After the check in the loop, only a positive 2147483648 still fails here.
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return std::nullopt;
  return static_cast<int>(value);
}
