#pragma once
// Values of the platform's vocabulary as Qt takes them.

#include <QColor>
#include <QString>

#include "platform/CString.h"
#include "platform/Types.h"

inline QString ToQString(const CString& text) {
  return QString::fromUtf16(text.GetString(), text.GetLength());
}

inline CString FromQString(const QString& text) {
  return CString(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

inline QColor ToQColor(COLORREF color) {
  return QColor(static_cast<int>(GetRValue(color)), static_cast<int>(GetGValue(color)), static_cast<int>(GetBValue(color)));
}
