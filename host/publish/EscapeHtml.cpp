/*
 * Escapes character by character without looking for existing entities, so text that is already
 * escaped gets escaped again: "&lt;" becomes "&amp;lt;".
 */
#include "host/publish/EscapeHtml.h"

CString EscapeHtml(const CString& text) {
  CString escaped;
  escaped.Reserve(text.GetLength());
  for (const char16_t ch : text.View()) {
    switch (ch) {
      case u'&': escaped += u"&amp;"; break;
      case u'<': escaped += u"&lt;"; break;
      case u'>': escaped += u"&gt;"; break;
      case u'"': escaped += u"&quot;"; break;
      default: escaped.AppendChar(ch);
    }
  }
  return escaped;
}
