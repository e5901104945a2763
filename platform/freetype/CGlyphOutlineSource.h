#pragma once
// A font engine that lays out one character of a font file as an outline path.

#include "platform/CString.h"
#include "platform/freetype/GlyphOutline.h"

struct GlyphLayoutBox {
  double width = 0;
  double height = 0;
};

class CGlyphOutlineSource {
 public:
  virtual ~CGlyphOutlineSource() = default;

  // The outline of the character at an em size of emSize pixels, unhinted, laid out on one
  // line centred in the box both ways. False when the font file cannot be read; a character
  // the font does not hold gives true and an empty outline.
  virtual bool GetCharacterOutline(const CString& fontFile, char32_t code, int emSize, const GlyphLayoutBox& box,
                                   GlyphOutline& outline) const = 0;
};
