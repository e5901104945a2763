/*
 * Finds a field by skipping one separator for each field before the wanted one, so empty fields
 * count too.
 */
#include "platform/ExtractSubString.h"

#include <string_view>

BOOL AfxExtractSubString(CString& result, const CString& full, int index, char16_t separator) {
  result.Empty();
  if (index < 0) return FALSE;
  const std::u16string_view text = full.View();
  std::size_t start = 0;
  for (int field = 0; field < index; ++field) {
    const std::size_t next = text.find(separator, start);
    if (next == std::u16string_view::npos) return FALSE;
    start = next + 1;
  }
  // With no further separator the count is far too large and substr cuts it at the end: field 1 of
  // "12|x" starts at 3 and gives "x".
  result = CString(text.substr(start, text.find(separator, start) - start));
  return TRUE;
}
