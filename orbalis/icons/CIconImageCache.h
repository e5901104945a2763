#pragma once
// The SVG images of icons, made once for the module's life: path data and view box per font
// file, character and em size. Sites show the same few icons on page after page; a font file
// that has changed (size or time of last change) is read afresh.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "orbalis/icons/COpenFontOutlineSource.h"
#include "platform/CString.h"
#include "platform/FileSystem.h"

namespace orbalis {

struct IconImage {
  // "" when the character has no outline; the view box is then not given.
  CString path;
  int width = 0;
  int height = 0;
};

// The images of one font file as it was when first asked for.
class CFontIconImages {
 public:
  explicit CFontIconImages(CString fontFile) : fontFile_(std::move(fontFile)) {}

  // MakeIconSVGPath's answer for the character at emSize, made on the first request.
  const IconImage& Get(char32_t code, int emSize);

 private:
  CString fontFile_;
  // Opened at the first image made, kept open for the next.
  COpenFontOutlineSource outlines_;
  // By code point and em size.
  std::unordered_map<std::uint64_t, IconImage> images_;
};

class CIconImageCache {
 public:
  static CIconImageCache& OfModule();

  // The images of the font file as it is now.
  std::shared_ptr<CFontIconImages> ImagesOf(const CString& fontFile);

 private:
  struct Font {
    std::optional<FileStamp> stamp;
    std::shared_ptr<CFontIconImages> images;
  };

  std::unordered_map<CString, Font> fonts_;
};

}  // namespace orbalis
