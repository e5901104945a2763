// Publishing the markup of large menus, against copying a text of the same length once.

#include <benchmark/benchmark.h>

#include <string>

#include "MenuFixtures.h"
#include "RatioTable.h"
#include "orbalis/CZelvoraExtension.h"
#include "varneth/CZelvoraExtension.h"

namespace {

void BM_VarnethMarkup(benchmark::State& state) {
  varneth::CZelvoraExtension extension;
  extension.menuItems = MakeMenu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CString markup = extension.GetHtml(u"");
    benchmark::DoNotOptimize(markup.GetString());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_OrbalisMarkup(benchmark::State& state) {
  orbalis::CZelvoraExtension extension;
  extension.menuItems = MakeMenu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CString markup = extension.GetHtml(u"");
    benchmark::DoNotOptimize(markup.GetString());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: one copy of a text as long as the Varneth markup of the menu.
void BM_CopyMarkupText(benchmark::State& state) {
  varneth::CZelvoraExtension extension;
  extension.menuItems = MakeMenu(static_cast<int>(state.range(0)));
  const std::u16string text = extension.GetHtml(u"").Str();
  for (auto _ : state) {
    std::u16string copy = text;
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
}

BENCHMARK(BM_VarnethMarkup)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrbalisMarkup)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyMarkupText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

const RatioRegistration kVarneth("BM_VarnethMarkup", "BM_CopyMarkupText");
const RatioRegistration kOrbalis("BM_OrbalisMarkup", "BM_CopyMarkupText");

}  // namespace
