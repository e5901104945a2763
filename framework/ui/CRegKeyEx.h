#pragma once
// One open key of the current user's settings, reached by its registry path. The settings store
// of this platform keeps "Software\<registry key>\<profile name>\<sub-key>..." as the settings
// of that organisation and application, with the sub-keys as groups; any other path has no
// store here. Destroying the object closes the key.

#include "framework/ui/rules/CRegistryValues.h"
#include "platform/Types.h"

// An open key; only CRegKeyEx makes and frees them.
class CRegistryKeyHandle;
using HKEY = CRegistryKeyHandle*;
using REGSAM = DWORD;

// The root of the current user's keys.
extern const HKEY HKEY_CURRENT_USER;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0x00000000;
inline constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

class CRegKeyEx : public CRegistryValues {
 public:
  CRegKeyEx() = default;
  ~CRegKeyEx() override;
  CRegKeyEx(const CRegKeyEx&) = delete;
  CRegKeyEx& operator=(const CRegKeyEx&) = delete;

  // Creates or opens the key below parent (HKEY_CURRENT_USER or an open key). On success the
  // key open before is closed and this one kept; disposition, when asked for, tells whether the
  // key held values already. The class, options, access and security are those of the
  // registry's call and change nothing here.
  LONG Create(HKEY parent, LPCWSTR keyPath, LPWSTR keyClass = nullptr, DWORD options = REG_OPTION_NON_VOLATILE,
              REGSAM access = KEY_ALL_ACCESS, void* securityAttributes = nullptr, DWORD* disposition = nullptr);
  // Closes the key if one is open; ERROR_SUCCESS when none was.
  LONG Close();
  // A string value reads as its text and terminating zero; a value of any other kind (a list,
  // bytes) reads as an empty text. The value's type is not reported.
  LONG QueryValue(LPWSTR buffer, LPCWSTR valueName, DWORD* bytes) override;
  // Writes the text; the store has it at the latest when the key is flushed or closed.
  LONG SetStringValue(LPCWSTR text, LPCWSTR valueName) override;
  // Passes every value written so far on to the store.
  LONG Flush();

  HKEY m_hKey = nullptr;
};
