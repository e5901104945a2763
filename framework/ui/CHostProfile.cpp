/*
 * Reads and writes single string values in the current user's settings for the host. Each call
 * opens its section's key anew, so nothing is held between calls and the path follows the names
 * QCoreApplication has at that moment.
 */
#include "framework/ui/CHostProfile.h"

#include <QCoreApplication>
#include <vector>

#include "framework/ui/CRegKeyEx.h"
#include "platform/qt/QtConversions.h"

CString CHostProfile::SectionPath(const CString& section) {
  CString path;
  path.Format(u"Software\\%s\\%s\\%s", FromQString(QCoreApplication::organizationName()),
              FromQString(QCoreApplication::applicationName()), section);
  return path;
}

CString CHostProfile::GetProfileString(const CString& section, const CString& entry, const CString& defaultValue) {
  CRegKeyEx key;
  if (key.Create(HKEY_CURRENT_USER, SectionPath(section)) != ERROR_SUCCESS) return defaultValue;
  DWORD bytes = 0;
  // Without a buffer the query only asks for the size in bytes. Less than one character counts as
  // missing, as the empty buffer could not be read as a string.
  if (key.QueryValue(nullptr, entry, &bytes) != ERROR_SUCCESS || bytes < sizeof(char16_t)) return defaultValue;
  std::vector<char16_t> buffer(bytes / sizeof(char16_t));
  if (key.QueryValue(buffer.data(), entry, &bytes) != ERROR_SUCCESS) return defaultValue;
  return CString(buffer.data());
}

bool CHostProfile::WriteProfileString(const CString& section, const CString& entry, const CString& value) {
  CRegKeyEx key;
  if (key.Create(HKEY_CURRENT_USER, SectionPath(section)) != ERROR_SUCCESS) return false;
  return key.SetStringValue(value, entry) == ERROR_SUCCESS && key.Flush() == ERROR_SUCCESS;
}
