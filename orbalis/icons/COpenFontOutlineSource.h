#pragma once
// Glyph outlines from FreeType with the font file kept open from one request to the next: a
// style sheet draws every icon from the one font of its family, so the file is read once.

#include <memory>

#include "platform/CString.h"
#include "platform/freetype/CFreeTypeFont.h"
#include "platform/freetype/CGlyphOutlineSource.h"

namespace orbalis {

class COpenFontOutlineSource : public CGlyphOutlineSource {
 public:
  bool GetCharacterOutline(const CString& fontFile, char32_t code, int emSize, const GlyphLayoutBox& box,
                           GlyphOutline& outline) const override;

 private:
  // The font of the last request; opened anew only when another file is asked for.
  mutable CString fontFile_;
  mutable std::unique_ptr<CFreeTypeFont> font_;
};

}  // namespace orbalis
