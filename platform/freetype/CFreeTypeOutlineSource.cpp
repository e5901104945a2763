/*
 * Gives false, with outline left untouched, when the font does not open; a character the font
 * lacks still counts as success.
 */
#include "platform/freetype/CFreeTypeOutlineSource.h"

#include "platform/freetype/CFreeTypeFont.h"

bool CFreeTypeOutlineSource::GetCharacterOutline(const CString& fontFile, char32_t code, int emSize,
                                                 const GlyphLayoutBox& box, GlyphOutline& outline) const {
  const CFreeTypeFont font(fontFile);
  if (!font.IsOpen()) return false;
  outline = font.GetCharacterOutline(code, emSize, box);
  return true;
}
