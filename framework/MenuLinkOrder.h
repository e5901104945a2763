#pragma once
// The order in which the links of a menu are numbered: depth first, each item before its
// children. Walked with an explicit stack, so that deep menus cannot exhaust the call stack.

#include <cstddef>
#include <utility>
#include <vector>

#include "framework/CMenuItem.h"
#include "framework/CMenuItemArray.h"

// Calls visit(item) for the items and all their descendants in link order, while it answers true.
template <typename Items, typename Visit>
void VisitInLinkOrder(Items& items, Visit&& visit) {
  std::vector<std::pair<Items*, std::size_t>> levels{{&items, 0}};
  while (!levels.empty()) {
    auto& [list, next] = levels.back();
    if (next == list->size()) {
      levels.pop_back();
      continue;
    }
    auto& item = (*list)[next++];
    if (!visit(item)) return;
    if (!item.m_Items.empty()) levels.emplace_back(&item.m_Items, 0);
  }
}

// The number of the item's descendants at all depths.
int CountItemsBelow(const CMenuItem& item);
// The item whose number, counting on from counter, is number: below parent, or in the whole
// menu when parent is null. counter ends at the last number given; nullptr when none matches.
CMenuItem* FindItemByNumber(CMenuItemArray& menu, int number, int& counter, CMenuItem* parent);
