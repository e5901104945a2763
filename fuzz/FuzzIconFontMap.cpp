// The map file of an icon font family in the library, as another program wrote it, and the
// glyphs its entries name.

#include "FuzzInput.h"
#include "framework/icons/GlyphText.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/IconMapEntry.h"
#include "tests/support/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder for the whole run, removed when the process ends.
  static const TemporaryFolder scratch("zv-fuzz");
  scratch.Write("Family/icons.json", BytesOfInput(data, size));

  orbalis::CZelvoraExtension extension;
  extension.fontLibraryFolder = scratch.Folder();
  CStringArray entries;
  extension.GetIconFontMap(u"Family", entries);
  Require(!entries.IsEmpty(), "a family without any glyph");
  for (const CString& entry : entries) {
    const char32_t code = GlyphCodeOfField(ExtractField(entry, 1));
    const CString glyph = GlyphTextOfCode(code);
    Require(glyph.GetLength() == 1 || glyph.GetLength() == 2, "a glyph of neither one nor two units");
  }
  return 0;
}
