// The map file of an icon font family in the library, as another program wrote it, and the
// glyphs its entries name; and the map reader, which keeps three levels of the JSON reader's
// walk, held against the entries of the whole element tree.

#include <algorithm>
#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "framework/CXmlDocument.h"
#include "framework/icons/GlyphText.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/IconMapEntry.h"
#include "orbalis/icons/IconMapFile.h"
#include "tests/support/IconMapOfTree.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// How deep the document's tree reaches below its root.
std::size_t TreeDepth(const CString& json) {
  CXmlDocument document;
  if (document.ParseJSON(json) != 0) return 0;
  std::size_t deepest = 0;
  std::vector<std::pair<const CXmlElement*, std::size_t>> waiting = {{&document.root, 0}};
  while (!waiting.empty()) {
    const auto [element, depth] = waiting.back();
    waiting.pop_back();
    deepest = std::max(deepest, depth);
    for (const auto& child : element->children) waiting.emplace_back(child.get(), depth + 1);
  }
  return deepest;
}

void CheckAgainstTheTree(const CString& json) {
  const CIconMapEntries entries = MapEntriesOfText(json);
  std::vector<CString> texts;
  for (std::size_t i = 0; i < entries.Size(); ++i) texts.push_back(entries.Entry(i));
  // A map nested deeper than any is not read; the walk holds an object and an array for each
  // level of the tree at most.
  if (texts.empty() && TreeDepth(json) * 2 + 1 >= kMostIconMapNesting) return;
  Require(texts == IconMapOfTree(json), "the map reader and the element tree give other entries");
}

}  // namespace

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
  CheckAgainstTheTree(TextOfInput(data, size));
  return 0;
}
