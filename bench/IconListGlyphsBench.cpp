// The glyphs Orbalis's icon list draws for the first 10 to 500 entries of a library family
// whose map holds about 2,000 icons, the module's map of it already made (as after the first
// list or publish): the list's lookup, which takes the map and the font name once per list,
// and, for the ratio, a fresh plug-in object asked for each entry's font name and glyph,
// which looks for the font file, opens it and checks the map file's stamp per entry.
// Counters: entry = time per drawn entry.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GrowthTable.h"
#include "IconMapFixture.h"
#include "InstalledLongBefore.h"
#include "RatioTable.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/CIconListGlyphs.h"
#include "orbalis/icons/IconMapEntry.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr const char16_t* kFamily = u"List Icons";
// About 2,000 icons.
constexpr std::size_t kMapBytes = 90 * 1024;

// A library folder with the family's map, and the names of its icons in map order.
struct ListLibrary {
  ListLibrary() {
    root.Write("List Icons/icons.json", MakeIconMapJson(kMapBytes));
    MarkInstalledLongBefore({root.Path() / "List Icons" / "icons.json", root.Path() / "List Icons"});
    folder = root.Folder();
    orbalis::CZelvoraExtension extension;
    extension.fontLibraryFolder = folder;
    CStringArray entries;
    extension.GetIconFontMap(kFamily, entries);
    for (const CString& entry : entries) names.push_back(ExtractField(entry, 0));
  }
  const TemporaryFolder root{"zv-bench-icon-list"};
  CString folder;
  std::vector<CString> names;
};

const ListLibrary& SharedListLibrary() {
  static const ListLibrary library;
  return library;
}

void CountEntries(benchmark::State& state) {
  state.counters["entry"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One list opened and scrolled through: every entry drawn once.
void BM_IconListGlyphs(benchmark::State& state) {
  const ListLibrary& library = SharedListLibrary();
  for (auto _ : state) {
    orbalis::CIconListGlyphs glyphs;
    for (std::size_t i = 0; i < static_cast<std::size_t>(state.range(0)); ++i) {
      benchmark::DoNotOptimize(glyphs.GetFamilyName(kFamily, library.folder).GetLength());
      benchmark::DoNotOptimize(glyphs.GetGlyph(kFamily, library.folder, library.names[i]).GetLength());
    }
  }
  CountEntries(state);
}

void BM_IconListGlyphsReadPerEntry(benchmark::State& state) {
  const ListLibrary& library = SharedListLibrary();
  for (auto _ : state) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(state.range(0)); ++i) {
      orbalis::CZelvoraExtension extension;
      extension.iconFontFamily = kFamily;
      extension.fontLibraryFolder = library.folder;
      benchmark::DoNotOptimize(extension.GetFamilyName(kFamily).GetLength());
      benchmark::DoNotOptimize(extension.GetIconFontGlyph(kFamily, library.names[i]).GetLength());
    }
  }
  CountEntries(state);
}

BENCHMARK(BM_IconListGlyphs)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconListGlyphsReadPerEntry)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// How many times longer a fresh plug-in object per entry takes: it looks for the font file and
// checks the map file's stamp for every entry.
const RatioRegistration kReadPerEntry("BM_IconListGlyphsReadPerEntry", "BM_IconListGlyphs");
const GrowthRegistration kListGlyphsGrowth("BM_IconListGlyphs");
const GrowthRegistration kReadPerEntryGrowth("BM_IconListGlyphsReadPerEntry");

}  // namespace
