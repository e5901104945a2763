#pragma once
// What one object gave for its page, with every placeholder already replaced.

#include <string>
#include <vector>

#include "host/publish/LinkedFile.h"
#include "host/publish/LocalReference.h"
#include "platform/CString.h"
#include "platform/Types.h"

struct BreakpointStyle {
  std::string mediaQuery;
  CString css;
};

struct PublishedObject {
  CString id;
  // The menu's name for screen readers, told apart from the page's other menus.
  CString name;
  RECT rect;
  // The left edge of its box as a CSS length, kept inside narrow viewports.
  CString boxLeft;
  // TRUE from UseDIV: the host places the markup in a box of its own at the rectangle.
  bool useDiv = false;
  CString html;
  CString css;
  std::vector<BreakpointStyle> breakpointStyles;
  CString script;
  // The local files it links to that its plug-in copies, and a warning for each one it cannot.
  std::vector<LinkedFile> linkedFiles;
  std::vector<std::string> warnings;
  // Its links to files of the published site, pages among them.
  std::vector<LocalReference> references;
};
