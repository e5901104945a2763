#pragma once
// Menus of a given size for the benchmarks: top-level items with a few children each.

#include "framework/CMenuItemArray.h"

// count items in all: groups of one top-level item followed by up to nine children.
inline CMenuItemArray MakeMenu(int count) {
  CMenuItemArray menu;
  int made = 0;
  while (made < count) {
    CMenuItem top;
    top.m_strText.Format(u"Section %d", made);
    top.m_strURL.Format(u"./section-%d.html", made);
    top.m_strIcon = u"home";
    ++made;
    for (int child = 0; child < 9 && made < count; ++child, ++made) {
      CMenuItem item;
      item.m_strText.Format(u"Page %d", made);
      item.m_strURL.Format(u"./page-%d.html#part", made);
      item.m_strTarget = u"_self";
      item.m_strIcon = u"book";
      top.m_Items.push_back(std::move(item));
    }
    menu.push_back(std::move(top));
  }
  return menu;
}
