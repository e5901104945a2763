/*
 * Copies text into a buffer supplied by the caller, cutting it to fit.
 */
#include "extension/EntryPoints.h"

#include <algorithm>
#include <string_view>

int CopyTextToBuffer(const char16_t* text, char16_t* buffer, int capacity) {
  const std::u16string_view source(text ? text : u"");
  const int length = static_cast<int>(source.size());
  if (capacity <= 0 || buffer == nullptr) return std::max(0, std::min(capacity, length));
  // With capacity 4, "Varneth" is stored as "Var" and the answer is 4.
  const int copied = std::min(length, capacity - 1);
  std::copy_n(source.data(), copied, buffer);
  buffer[copied] = u'\0';
  return std::min(capacity, length);
}
