#pragma once
// The running host application's profile: named values in sections, kept in the current user's
// settings under the host's registry key (its organisation name) and profile name (its
// application name), as "Software\<registry key>\<profile name>\<section>". The plug-ins have
// no application of their own, so their remembered values live with the host's.

#include "platform/CString.h"

class CHostProfile {
 public:
  // The value, or the default when it is missing or cannot be read.
  static CString GetProfileString(const CString& section, const CString& entry, const CString& defaultValue = {});
  // FALSE when the value could not be written.
  static bool WriteProfileString(const CString& section, const CString& entry, const CString& value);
  // The key path of a section of the running host's profile.
  static CString SectionPath(const CString& section);
};
