/*
 * Serves outlines from one open font, replaced when a request names another file. A font that
 * failed to open is kept too, so asking again for that file returns false without a new attempt.
 */
#include "orbalis/icons/COpenFontOutlineSource.h"

namespace orbalis {

bool COpenFontOutlineSource::GetCharacterOutline(const CString& fontFile, char32_t code, int emSize,
                                                 const GlyphLayoutBox& box, GlyphOutline& outline) const {
  if (!font_ || !(fontFile_ == fontFile)) {
    font_ = std::make_unique<CFreeTypeFont>(fontFile);
    fontFile_ = fontFile;
  }
  if (!font_->IsOpen()) return false;
  outline = font_->GetCharacterOutline(code, emSize, box);
  return true;
}

}  // namespace orbalis
