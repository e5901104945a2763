// The markup of both plug-ins for menus of 10 to 10,000 items: its time per item (flat when the
// markup grows linearly) and its time against copying the finished markup once.

#include <benchmark/benchmark.h>

#include "GrowthTable.h"
#include "MenuFixtures.h"
#include "RatioTable.h"
#include "TextCopy.h"
#include "orbalis/CZelvoraExtension.h"
#include "varneth/CZelvoraExtension.h"

namespace {

template <typename Extension>
void RunMarkup(benchmark::State& state, Extension& extension) {
  for (auto _ : state) {
    CString markup = extension.GetHtml(u"");
    benchmark::DoNotOptimize(markup.GetString());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Orbalis lists the top-level items only, so its menu is flat.
void BM_OrbalisHtml(benchmark::State& state) {
  orbalis::CZelvoraExtension extension;
  extension.menuItems = MakeFlatMenu(static_cast<int>(state.range(0)));
  RunMarkup(state, extension);
}

void BM_CopyOrbalisHtml(benchmark::State& state) {
  orbalis::CZelvoraExtension extension;
  extension.menuItems = MakeFlatMenu(static_cast<int>(state.range(0)));
  RunTextCopy(state, extension.GetHtml(u"").Str());
}

// Varneth nests the children of each item in lists of their own.
void BM_VarnethHtml(benchmark::State& state) {
  varneth::CZelvoraExtension extension;
  extension.menuItems = MakeMenu(static_cast<int>(state.range(0)));
  RunMarkup(state, extension);
}

void BM_CopyVarnethHtml(benchmark::State& state) {
  varneth::CZelvoraExtension extension;
  extension.menuItems = MakeMenu(static_cast<int>(state.range(0)));
  RunTextCopy(state, extension.GetHtml(u"").Str());
}

BENCHMARK(BM_OrbalisHtml)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyOrbalisHtml)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VarnethHtml)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyVarnethHtml)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

const RatioRegistration kOrbalisCopy("BM_OrbalisHtml", "BM_CopyOrbalisHtml");
const RatioRegistration kVarnethCopy("BM_VarnethHtml", "BM_CopyVarnethHtml");
const GrowthRegistration kOrbalisGrowth("BM_OrbalisHtml");
const GrowthRegistration kVarnethGrowth("BM_VarnethHtml");

}  // namespace
