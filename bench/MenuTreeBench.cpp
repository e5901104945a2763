// The General page's work on a menu of thousands of items: showing it in the tree when the page
// opens, collecting it back on OK and finding the caption a new item is offered, each against a
// deep copy of the same menu. The time per item stays flat as the menu grows.

#include <benchmark/benchmark.h>

#include <memory>

#include "GrowthTable.h"
#include "MenuFixtures.h"
#include "RatioTable.h"
#include "WidgetApplication.h"
#include "framework/ui/CMenuTreeCtrl.h"
#include "framework/ui/rules/MenuTreeItems.h"

namespace {

void ShowMenu(CMenuTreeCtrl& tree, const CMenuItemArray& menu) {
  QTreeWidgetItem* root = tree.ResetToRoot();
  CMenuTreeWidgetAccess access = tree.Access();
  for (const CMenuItem& item : menu) InsertItemTree(access, root, item);
  root->setExpanded(true);
}

void BM_GeneralPageShowMenu(benchmark::State& state) {
  EnsureApplication();
  const CMenuItemArray menu = MakeMenu(static_cast<int>(state.range(0)));
  CMenuTreeCtrl tree;
  for (auto _ : state) ShowMenu(tree, menu);
  CountPerItem(state);
}

void BM_GeneralPageCollectMenu(benchmark::State& state) {
  EnsureApplication();
  CMenuTreeCtrl tree;
  ShowMenu(tree, MakeMenu(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::vector<CMenuItem> items;
    CollectMenuItems(tree.Access(), tree.RootNode(), items);
    benchmark::DoNotOptimize(items.data());
  }
  CountPerItem(state);
}

void BM_GeneralPageUniqueItemText(benchmark::State& state) {
  EnsureApplication();
  CMenuTreeCtrl tree;
  ShowMenu(tree, MakeMenu(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    CString text = MakeUniqueItemText(tree.Access());
    benchmark::DoNotOptimize(text.GetString());
  }
  CountPerItem(state);
}

// The floor: a deep copy of the menu, every text and child once.
void BM_MenuDeepCopy(benchmark::State& state) {
  const CMenuItemArray menu = MakeMenu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CMenuItemArray copy = menu;
    benchmark::DoNotOptimize(copy.Get().data());
  }
  CountPerItem(state);
}

BENCHMARK(BM_GeneralPageShowMenu)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneralPageCollectMenu)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneralPageUniqueItemText)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuDeepCopy)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

const RatioRegistration kShow("BM_GeneralPageShowMenu", "BM_MenuDeepCopy");
const RatioRegistration kCollect("BM_GeneralPageCollectMenu", "BM_MenuDeepCopy");
const RatioRegistration kUnique("BM_GeneralPageUniqueItemText", "BM_MenuDeepCopy");
const GrowthRegistration kShowGrowth("BM_GeneralPageShowMenu");
const GrowthRegistration kCollectGrowth("BM_GeneralPageCollectMenu");
const GrowthRegistration kUniqueGrowth("BM_GeneralPageUniqueItemText");

}  // namespace
