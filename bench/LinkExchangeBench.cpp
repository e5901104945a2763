// The host's walk over every link of a menu by number (GetURLCount, then GetURL and SetURL for
// each number), against a plain depth-first walk that reads and writes the same addresses.
// The time per item stays flat as the menu grows.

#include <benchmark/benchmark.h>

#include <vector>

#include "GrowthTable.h"
#include "MenuFixtures.h"
#include "RatioTable.h"
#include "framework/MenuLinkOrder.h"
#include "varneth/CZelvoraExtension.h"

namespace {

// Every round starts from a changed menu, as after loading a project, so the numbering is
// built afresh each time.
void BM_UrlExchangeWalk(benchmark::State& state) {
  varneth::CZelvoraExtension extension;
  extension.menuItems = MakeMenu(static_cast<int>(state.range(0)));
  const CString rewritten(u"./published.html");
  for (auto _ : state) {
    extension.menuItems.Edit();
    const int count = extension.GetURLCount();
    for (int number = 0; number < count; ++number) {
      CString url = extension.GetURL(number);
      benchmark::DoNotOptimize(url.GetString());
      extension.SetURL(number, rewritten);
    }
  }
  CountPerItem(state);
}

// The floor: one walk through the tree touching each address once.
void BM_PlainTreeWalk(benchmark::State& state) {
  CMenuItemArray menu = MakeMenu(static_cast<int>(state.range(0)));
  const CString rewritten(u"./published.html");
  for (auto _ : state) {
    VisitInLinkOrder(menu.Edit(), [&](CMenuItem& item) {
      CString url = item.m_strURL;
      benchmark::DoNotOptimize(url.GetString());
      item.m_strURL = rewritten;
      return true;
    });
  }
  CountPerItem(state);
}

// Counting through the tree for every number: what the index saves (quadratic, so small menus only).
void BM_UrlCountingWalk(benchmark::State& state) {
  varneth::CZelvoraExtension extension;
  extension.menuItems = MakeMenu(static_cast<int>(state.range(0)));
  const CString rewritten(u"./published.html");
  for (auto _ : state) {
    const int count = static_cast<int>(state.range(0));
    for (int number = 0; number < count; ++number) {
      int counter = -1;
      CMenuItem* item = extension.GetMenuItem(number, counter, nullptr);
      CString url = item->m_strURL;
      benchmark::DoNotOptimize(url.GetString());
      item->m_strURL = rewritten;
    }
  }
  CountPerItem(state);
}

BENCHMARK(BM_UrlExchangeWalk)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainTreeWalk)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UrlCountingWalk)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

const RatioRegistration kExchange("BM_UrlExchangeWalk", "BM_PlainTreeWalk");
const RatioRegistration kCounting("BM_UrlCountingWalk", "BM_UrlExchangeWalk");
const GrowthRegistration kExchangeGrowth("BM_UrlExchangeWalk");
const GrowthRegistration kPlainGrowth("BM_PlainTreeWalk");

}  // namespace
