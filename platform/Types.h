#pragma once
// The small Win32 vocabulary the plug-ins are written in, mapped onto this platform.

#include <cstdint>

class CDeviceContext;
class CBitmap;
class QWidget;

using BOOL = int;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;

// UTF-16 code unit; wchar_t is 32-bit here, so the plug-ins never use it.
using WCHAR = char16_t;
using LPCWSTR = const char16_t*;
using LPWSTR = char16_t*;

// 0x00BBGGRR: red in the low byte.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(unsigned red, unsigned green, unsigned blue) {
  return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}
constexpr unsigned GetRValue(COLORREF color) { return color & 0xFFu; }
constexpr unsigned GetGValue(COLORREF color) { return (color >> 8) & 0xFFu; }
constexpr unsigned GetBValue(COLORREF color) { return (color >> 16) & 0xFFu; }
// The colour a colour control offers as "automatic": no colour of its own.
constexpr COLORREF CLR_DEFAULT = 0xFF000000u;

struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;

  friend bool operator==(const RECT&, const RECT&) = default;
};

struct POINT {
  LONG x = 0;
  LONG y = 0;

  friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};

// A device context is drawn through with QPainter; the core sees only the interface.
using HDC = CDeviceContext*;
// A toolbar picture owned by whoever received it; freed with DeleteObject.
using HBITMAP = CBitmap*;
// The parent window of a dialog.
using HWND = QWidget*;
