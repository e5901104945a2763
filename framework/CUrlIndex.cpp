/*
 * Keeps pointers to the menu's items in link order, so a lookup by number is a plain array access.
 * Both lookups call Refresh first, which rebuilds the list when the menu or its generation
 * differs.
 */
#include "framework/CUrlIndex.h"

#include "framework/MenuLinkOrder.h"

int CUrlIndex::GetCount(CMenuItemArray& menu) {
  Refresh(menu);
  return static_cast<int>(items_.size());
}

CMenuItem* CUrlIndex::GetItem(CMenuItemArray& menu, int number) {
  Refresh(menu);
  if (number < 0 || static_cast<std::size_t>(number) >= items_.size()) return nullptr;
  return items_[static_cast<std::size_t>(number)];
}

void CUrlIndex::Refresh(CMenuItemArray& menu) {
  if (menu_ == &menu && generation_ == menu.GetGeneration()) return;
  items_.clear();
  // Taking the items for change counts as a change: the generation is read after it.
  VisitInLinkOrder(menu.Edit(), [this](CMenuItem& item) {
    items_.push_back(&item);
    return true;
  });
  menu_ = &menu;
  generation_ = menu.GetGeneration();
}

void CUrlIndex::Forget() {
  // A null menu matches none, so the next Refresh rebuilds.
  menu_ = nullptr;
  items_.clear();
}
