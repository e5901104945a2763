/*
 * Counts and finds menu items through the shared link-order walk.
 */
#include "framework/MenuLinkOrder.h"

int CountItemsBelow(const CMenuItem& item) {
  int count = 0;
  VisitInLinkOrder(item.m_Items, [&count](const CMenuItem&) {
    ++count;
    return true;
  });
  return count;
}

CMenuItem* FindItemByNumber(CMenuItemArray& menu, int number, int& counter, CMenuItem* parent) {
  CMenuItem* found = nullptr;
  VisitInLinkOrder(parent ? parent->m_Items : menu.Edit(), [&](CMenuItem& item) {
    // The counter rises before the comparison, so starting from 0 the first item is number 1.
    if (++counter != number) return true;
    found = &item;
    return false;
  });
  return found;
}
