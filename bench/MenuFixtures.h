#pragma once
// Menus of a given size for the benchmarks.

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

// count top-level items, every third opening in a new window: the round button lists only these.
inline CMenuItemArray MakeFlatMenu(int count) {
  CMenuItemArray menu;
  menu.reserve(static_cast<std::size_t>(count));
  for (int made = 0; made < count; ++made) {
    CMenuItem item;
    item.m_strText.Format(u"Page %d", made);
    item.m_strURL.Format(u"./page-%d.html", made);
    if (made % 3 == 0) item.m_strTarget = u"_blank";
    item.m_strIcon = u"home";
    menu.push_back(std::move(item));
  }
  return menu;
}
