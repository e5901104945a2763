#pragma once
// One font file opened with FreeType: its family name, its characters and their outlines.

#include <memory>

#include "platform/CString.h"
#include "platform/freetype/CGlyphOutlineSource.h"
#include "platform/freetype/GlyphOutline.h"

class CFreeTypeFont {
 public:
  explicit CFreeTypeFont(const CString& fontFile);
  ~CFreeTypeFont();
  CFreeTypeFont(const CFreeTypeFont&) = delete;
  CFreeTypeFont& operator=(const CFreeTypeFont&) = delete;

  // False when the file is missing, is no regular file (a pipe, a device) or is not a font
  // FreeType reads.
  bool IsOpen() const;
  // The family name that the text drawing of the system selects the font by: the font's
  // Windows family name record where it has one, else the name FreeType gives the face.
  CString GetFamilyName() const;
  // True when the font maps the code point to a glyph of its own.
  bool HasCharacter(char32_t code) const;
  // The outline of the character, as CGlyphOutlineSource describes it; empty when the font
  // does not hold the character.
  GlyphOutline GetCharacterOutline(char32_t code, int emSize, const GlyphLayoutBox& box) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};
