// The Orbalis style sheet with Font Awesome glyphs, with glyphs from a library map file and with
// inline SVG outlines from the Font Awesome font, for menus of 10 to 10,000 items (the growth
// table gives the time per item), each against copying its finished sheet once. The icon maps
// and SVG images are the module's, kept from sheet to sheet: after the first sheet of a run,
// each benchmark measures what every further sheet of a publish costs.
// Counters: item = time per menu item; chars = length of the sheet.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "GrowthTable.h"
#include "InstalledLongBefore.h"
#include "MenuFixtures.h"
#include "RatioTable.h"
#include "TextCopy.h"
#include "framework/icons/FontAwesomeIconTable.h"
#include "orbalis/CZelvoraExtension.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using orbalis::CZelvoraExtension;

constexpr int kLibraryIcons = 2000;
constexpr const char16_t* kLibraryFamily = u"Bench Icons";
constexpr const char16_t* kFontAwesomeFolder = u"/usr/share/fonts/truetype/font-awesome/";

// A library folder with one family whose map file holds kLibraryIcons icons, for the whole run.
class BenchIconLibrary {
 public:
  BenchIconLibrary() {
    std::string map = "{\"icons\": {";
    for (int i = 0; i < kLibraryIcons; ++i) {
      char member[64];
      std::snprintf(member, sizeof member, "%s\"%x\": {\"name\": \"icon-%04d\"}", i == 0 ? "" : ",\n", 0xE000 + i, i);
      map += member;
    }
    map += "}}";
    folder_.Write("Bench Icons/icons.json", map);
    MarkInstalledLongBefore({folder_.Path() / "Bench Icons" / "icons.json", folder_.Path() / "Bench Icons"});
  }

  CString Folder() const { return folder_.Folder(); }

 private:
  const TemporaryFolder folder_{"zv-bench-icons"};
};

const BenchIconLibrary& SharedBenchIconLibrary() {
  static const BenchIconLibrary library;
  return library;
}

// The flat menu of the markup benchmarks, each item with the icon iconOf gives its number.
CMenuItemArray MenuWithIcons(int count, CString (*iconOf)(int)) {
  CMenuItemArray menu = MakeFlatMenu(count);
  int number = 0;
  for (CMenuItem& item : menu.Edit()) item.m_strIcon = iconOf(number++);
  return menu;
}

// Icons spread over the whole map, so that the look-ups do not hit the same entries.
CString LibraryIcon(int i) {
  CString icon;
  icon.Format(u"icon-%04d", (i * 37) % kLibraryIcons);
  return icon;
}

CString FontAwesomeIcon(int i) {
  return CString(FontAwesomeIconTable[static_cast<std::size_t>(i * 7) % FontAwesomeIconTable.size()].name);
}

void WriteSheet(benchmark::State& state, CZelvoraExtension& extension) {
  std::size_t length = 0;
  for (auto _ : state) {
    const CString sheet = extension.GetCSS();
    length = static_cast<std::size_t>(sheet.GetLength());
    benchmark::DoNotOptimize(sheet.GetString());
  }
  const double items = static_cast<double>(extension.menuItems.size());
  state.counters["item"] =
      benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["chars"] = static_cast<double>(length);
}

void UseLibraryFont(CZelvoraExtension& extension, int items) {
  extension.fontLibraryFolder = SharedBenchIconLibrary().Folder();
  extension.iconFontFamily = kLibraryFamily;
  extension.menuItems = MenuWithIcons(items, LibraryIcon);
}

void UseFontAwesomeSvg(CZelvoraExtension& extension, int items) {
  extension.fontAwesomeFolder = kFontAwesomeFolder;
  extension.publishIconsAsSvg = TRUE;
  extension.menuItems = MenuWithIcons(items, FontAwesomeIcon);
}

void UseFontAwesome(CZelvoraExtension& extension, int items) {
  extension.menuItems = MenuWithIcons(items, FontAwesomeIcon);
}

// The sheet of a menu of state.range(0) items set up by use, or (copy) one copy of that sheet.
void RunSheet(benchmark::State& state, void (*use)(CZelvoraExtension&, int)) {
  CZelvoraExtension extension;
  use(extension, static_cast<int>(state.range(0)));
  WriteSheet(state, extension);
}

void RunSheetCopy(benchmark::State& state, void (*use)(CZelvoraExtension&, int)) {
  CZelvoraExtension extension;
  use(extension, static_cast<int>(state.range(0)));
  RunTextCopy(state, extension.GetCSS().Str());
}

void BM_OrbalisCssLibraryFont(benchmark::State& state) { RunSheet(state, UseLibraryFont); }
void BM_CopyOrbalisCssLibraryFont(benchmark::State& state) { RunSheetCopy(state, UseLibraryFont); }
void BM_OrbalisCssFontAwesomeSvg(benchmark::State& state) { RunSheet(state, UseFontAwesomeSvg); }
void BM_CopyOrbalisCssFontAwesomeSvg(benchmark::State& state) { RunSheetCopy(state, UseFontAwesomeSvg); }
void BM_OrbalisCssFontAwesome(benchmark::State& state) { RunSheet(state, UseFontAwesome); }
void BM_CopyOrbalisCssFontAwesome(benchmark::State& state) { RunSheetCopy(state, UseFontAwesome); }

BENCHMARK(BM_OrbalisCssLibraryFont)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyOrbalisCssLibraryFont)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrbalisCssFontAwesomeSvg)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyOrbalisCssFontAwesomeSvg)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrbalisCssFontAwesome)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyOrbalisCssFontAwesome)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

const RatioRegistration kLibraryCopy("BM_OrbalisCssLibraryFont", "BM_CopyOrbalisCssLibraryFont");
const RatioRegistration kSvgCopy("BM_OrbalisCssFontAwesomeSvg", "BM_CopyOrbalisCssFontAwesomeSvg");
const RatioRegistration kFontAwesomeCopy("BM_OrbalisCssFontAwesome", "BM_CopyOrbalisCssFontAwesome");
const GrowthRegistration kLibraryGrowth("BM_OrbalisCssLibraryFont");
const GrowthRegistration kSvgGrowth("BM_OrbalisCssFontAwesomeSvg");
const GrowthRegistration kFontAwesomeGrowth("BM_OrbalisCssFontAwesome");

}  // namespace
