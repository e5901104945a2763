// Glyph path data from SVG font files another program wrote: the file is the input, read both
// as the Font Awesome font and as the Material Icons font of the library.

#include "FuzzInput.h"
#include "orbalis/CZelvoraExtension.h"
#include "tests/support/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder for the whole run, removed when the process ends.
  static const TemporaryFolder scratch("zv-fuzz");
  scratch.Write("awesome/fontawesome-webfont.svg", BytesOfInput(data, size));
  scratch.Write("library/Material Icons/MaterialIcons-Regular.svg", BytesOfInput(data, size));

  orbalis::CZelvoraExtension extension;
  extension.fontAwesomeFolder = scratch.Folder("awesome");
  extension.fontLibraryFolder = scratch.Folder("library");
  for (const char16_t* identifier : {u"home", u"3d rotation"}) {
    int unitsPerEm = 0;
    int advance = 0;
    extension.GetFontAwesomeSVG(identifier, unitsPerEm, advance);
    extension.GetMaterialIconSVG(identifier, unitsPerEm, advance);
  }
  return 0;
}
