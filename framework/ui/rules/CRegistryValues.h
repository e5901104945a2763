#pragma once
// The values of one open key of the settings store, as the registry's calls read and write them:
// text in UTF-16 with its terminating zero, sizes in bytes, and the system's error codes.

#include "platform/Types.h"

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;

class CRegistryValues {
 public:
  virtual ~CRegistryValues() = default;
  // Reads the value into buffer, at most *bytes bytes; *bytes becomes the size the value needs.
  // ERROR_MORE_DATA (the buffer untouched) when it does not fit; a null buffer asks for the
  // size only.
  virtual LONG QueryValue(LPWSTR buffer, LPCWSTR valueName, DWORD* bytes) = 0;
  // Writes the text as a string value with its terminating zero.
  virtual LONG SetStringValue(LPCWSTR text, LPCWSTR valueName) = 0;
};
