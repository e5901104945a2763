// The Varneth style sheet for menus of 10 to 10,000 items. The sheet styles the item squares by
// their place, not one by one, so its time stays the same as the menu grows.

#include <benchmark/benchmark.h>

#include "GrowthTable.h"
#include "MenuFixtures.h"
#include "varneth/CZelvoraExtension.h"

namespace {

void BM_VarnethCss(benchmark::State& state) {
  varneth::CZelvoraExtension extension;
  extension.menuItems = MakeMenu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const CString sheet = extension.GetCSS();
    benchmark::DoNotOptimize(sheet.GetString());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_VarnethCss)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

const GrowthRegistration kGrowth("BM_VarnethCss");

}  // namespace
