/*
 * Builds the starter menu from a constant table, one new item per row in table order, added behind
 * whatever the list already holds.
 */
#include "framework/DefaultMenuItems.h"

namespace {

struct CDefaultItem {
  const char16_t* caption;
  const char16_t* icon;
};

constexpr CDefaultItem kDefaultItems[] = {
    {u"Home", u"home"}, {u"Blog", u"book"}, {u"Contact", u"envelope"}, {u"Work", u"gear"}, {u"About", u"user"},
};

}  // namespace

void AppendDefaultMenuItems(CMenuItemArray& items) {
  for (const CDefaultItem& entry : kDefaultItems) {
    CMenuItem item;
    item.m_strText = entry.caption;
    item.m_strIcon = entry.icon;
    items.push_back(std::move(item));
  }
}
