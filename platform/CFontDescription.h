#pragma once
// A font as the plug-ins ask for one: face name, size and style.

#include "platform/CString.h"

struct CFontDescription {
  CString faceName;
  // In pixels: below 0 the character (em) height, above 0 the cell height (ascent plus
  // descent), 0 the default size.
  int height = 0;
  bool italic = false;
  bool bold = false;
};
