#include "orbalis/icons/COpenFontOutlineSource.h"

#include <gtest/gtest.h>

#include "InstalledFonts.h"
#include "platform/freetype/CFreeTypeOutlineSource.h"

namespace {

const CString kFontAwesome = CString::FromUtf8(kFontAwesomeFontFile.string());
const CString kDejaVuSans = CString::FromUtf8(kDejaVuSansFontFile.string());
constexpr GlyphLayoutBox kBox{1000, 1000};

// Requests that switch between fonts and back, and one that names no font at all: the open
// font must answer each exactly as a font opened for that request alone.
TEST(OpenFontOutlineSourceTest, AnswersEveryRequestAsAFreshlyOpenedFont) {
  struct Request {
    CString fontFile;
    char32_t code;
    int emSize;
  };
  const Request requests[] = {
      {kFontAwesome, 0xF015, 240}, {kFontAwesome, 0xF007, 240},           {kDejaVuSans, U'O', 1000},
      {kFontAwesome, 0xF015, 120}, {u"/nonexistent/font.ttf", U'a', 240}, {kDejaVuSans, U'a', 240},
  };
  const orbalis::COpenFontOutlineSource open;
  const CFreeTypeOutlineSource fresh;
  for (const Request& request : requests) {
    SCOPED_TRACE(request.fontFile.ToUtf8() + " " + std::to_string(static_cast<unsigned>(request.code)));
    GlyphOutline fromOpen;
    GlyphOutline fromFresh;
    const bool openRead = open.GetCharacterOutline(request.fontFile, request.code, request.emSize, kBox, fromOpen);
    const bool freshRead = fresh.GetCharacterOutline(request.fontFile, request.code, request.emSize, kBox, fromFresh);
    EXPECT_EQ(openRead, freshRead);
    EXPECT_EQ(fromOpen, fromFresh);
  }
}

}  // namespace
