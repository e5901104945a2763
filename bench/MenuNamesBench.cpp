// The names of the navigation landmarks of a page's menus, for pages of 100 to 12,000 menus:
// menus without a name, which are told apart by a count ("Menu 2", "Menu 3", ...), against
// menus that each have a name of their own. The time per menu stays flat when naming is
// linear.

#include <benchmark/benchmark.h>

#include <vector>

#include "GrowthTable.h"
#include "RatioTable.h"
#include "host/publish/MenuLandmark.h"

namespace {

void RunNaming(benchmark::State& state, const std::vector<CString>& names) {
  for (auto _ : state) {
    std::vector<CString> distinct = DistinctMenuNames(names);
    benchmark::DoNotOptimize(distinct.data());
  }
  CountPerItem(state);
}

void BM_NameUnnamedMenus(benchmark::State& state) {
  RunNaming(state, std::vector<CString>(static_cast<std::size_t>(state.range(0)), CString(kDefaultMenuName)));
}

void BM_NameNamedMenus(benchmark::State& state) {
  std::vector<CString> names;
  for (int i = 0; i < state.range(0); ++i) names.push_back(CString::FromUtf8("Links " + std::to_string(i)));
  RunNaming(state, names);
}

BENCHMARK(BM_NameUnnamedMenus)->Arg(100)->Arg(1000)->Arg(12000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NameNamedMenus)->Arg(100)->Arg(1000)->Arg(12000)->Unit(benchmark::kMicrosecond);

const RatioRegistration kNamedMenus("BM_NameUnnamedMenus", "BM_NameNamedMenus");
const GrowthRegistration kUnnamedGrowth("BM_NameUnnamedMenus");

}  // namespace
