#pragma once
// The screen the editor shows the page on: its resolution and how text measures on it.

#include "platform/CFontDescription.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CScreen {
 public:
  // The density that sizes are designed for.
  static constexpr int kBaseDpi = 96;

  // Logical dots per inch of the primary screen; kBaseDpi when there is no screen.
  static int GetLogicalDpi();
  // Makes GetLogicalDpi answer the given density whatever the screen (0 ends it); answers the
  // previous override. Tests size icons and cells by density through it.
  static int OverrideLogicalDpi(int dpi);
  // Width and height of the text as one line in the font; the height is the font's cell
  // height whatever the characters. A face the system lacks measures with its substitute.
  static SIZE GetTextExtent(const CString& text, const CFontDescription& font);
};
