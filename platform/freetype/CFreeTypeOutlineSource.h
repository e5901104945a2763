#pragma once
// Glyph outlines from FreeType: the font file is opened for each request and closed after it.

#include "platform/freetype/CGlyphOutlineSource.h"

class CFreeTypeOutlineSource : public CGlyphOutlineSource {
 public:
  bool GetCharacterOutline(const CString& fontFile, char32_t code, int emSize, const GlyphLayoutBox& box,
                           GlyphOutline& outline) const override;
};
