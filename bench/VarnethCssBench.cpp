// The Varneth style sheet for menus of 10 to 10,000 items, against copying the finished sheet.
// The sheet styles every item square alike, not one by one, so its time stays the same as the
// menu grows.

#include <benchmark/benchmark.h>

#include "GrowthTable.h"
#include "MenuFixtures.h"
#include "RatioTable.h"
#include "TextCopy.h"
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

void BM_CopyVarnethCss(benchmark::State& state) {
  varneth::CZelvoraExtension extension;
  extension.menuItems = MakeMenu(static_cast<int>(state.range(0)));
  RunTextCopy(state, extension.GetCSS().Str());
}

BENCHMARK(BM_VarnethCss)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyVarnethCss)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

const RatioRegistration kVarnethCssCopy("BM_VarnethCss", "BM_CopyVarnethCss");
const GrowthRegistration kGrowth("BM_VarnethCss");

}  // namespace
