/*
 * Appends the text in runs between quotes, so one without quotes goes in whole.
 */
#include "framework/AttributeValue.h"

void AppendAttributeValue(CString& markup, std::u16string_view value) {
  for (std::size_t quote = value.find(u'"'); quote != std::u16string_view::npos; quote = value.find(u'"')) {
    markup.Append(value.substr(0, quote));
    markup.Append(u"&quot;");
    value.remove_prefix(quote + 1);
  }
  markup.Append(value);
}
