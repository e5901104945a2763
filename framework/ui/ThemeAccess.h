#pragma once
// The application's visual style, through which a control draws the parts of standard
// controls it shows in their current look (the colour picker's drop-down arrow). The
// application counts as themed unless its style is the classic "windows" style; there the
// caller draws classically. A theme opens for a window and a class list ("COMBOBOX") and
// stays open for the next drawing until another window or class is asked for.

#include <QPointer>
#include <cstdint>

#include "platform/CString.h"
#include "platform/Types.h"

class QPainter;
class QWidget;

using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_HANDLE = static_cast<HRESULT>(0x80070006u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// The parts and states of the "COMBOBOX" class that can be drawn.
inline constexpr int CP_DROPDOWNBUTTON = 1;
inline constexpr int CBXS_NORMAL = 1;
inline constexpr int CBXS_HOT = 2;
inline constexpr int CBXS_PRESSED = 3;
inline constexpr int CBXS_DISABLED = 4;

class ThemeAccess {
 public:
  enum class ThemeClass { ComboBox };
  struct ThemeData {
    ThemeClass themeClass;
  };
  using HTHEME = const ThemeData*;

  // The longest class list kept for the open theme.
  static constexpr int kMaxClassList = 260;

  ThemeAccess();
  ~ThemeAccess();
  ThemeAccess(const ThemeAccess&) = delete;
  ThemeAccess& operator=(const ThemeAccess&) = delete;

  // The theme of the first class of the ";"-separated list that the style draws, for the
  // window; an empty list stands for the window's own class. Answers the open theme again
  // while the window lives and the open list begins with the asked one (ignoring case);
  // none when the application is not themed or no class of the list is drawn here.
  HTHEME OpenThemeData(QWidget* window, const CString& classList);
  // Forgets the open theme unless keep is set.
  void CloseThemeData(BOOL keep = FALSE);
  // Draws a part of the open theme in its state into the rectangle, within the clip when one
  // is given; E_HANDLE without an open theme, E_INVALIDARG for a part or state it lacks.
  HRESULT DrawThemeBackground(QPainter& painter, int part, int state, const RECT& rect, const RECT* clip);
  // FALSE when the application's style is the classic one.
  BOOL IsAppThemed() const;
  // The version of the controls' library: major version in the high 16 bits, minor in the low.
  DWORD GetComCtlVersion() const { return comCtlVersion_; }

 private:
  HTHEME theme_ = nullptr;
  ThemeData themeData_{ThemeClass::ComboBox};
  DWORD comCtlVersion_ = 0;
  CString classList_;
  QPointer<QWidget> window_;
};
