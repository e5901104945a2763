#pragma once
// Values of the platform's vocabulary as Qt takes them.

#include <QColor>
#include <QRect>
#include <QString>

#include "platform/CString.h"
#include "platform/Types.h"

inline QString ToQString(const CString& text) { return QString::fromUtf16(text.GetString(), text.GetLength()); }

inline CString FromQString(const QString& text) {
  return CString(
      std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

inline QColor ToQColor(COLORREF color) {
  return QColor(static_cast<int>(GetRValue(color)), static_cast<int>(GetGValue(color)),
                static_cast<int>(GetBValue(color)));
}

// The opaque colour as a COLORREF; the alpha channel is dropped.
inline COLORREF FromQColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return RGB(static_cast<unsigned>(rgb.red()), static_cast<unsigned>(rgb.green()), static_cast<unsigned>(rgb.blue()));
}

// The rectangle with its right and bottom edges excluded, as QRect counts them.
inline QRect ToQRect(const RECT& rect) {
  return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

inline RECT ToRECT(const QRect& rect) {
  return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}
