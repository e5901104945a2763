#pragma once
// A menu item with a caption (and the caption's copy, as the item dialog stores it) and
// children, its other texts empty: the nodes the menu editing tests build menus of.

#include <initializer_list>

#include "framework/CMenuItem.h"

inline CMenuItem MenuItemOf(const char16_t* caption, std::initializer_list<CMenuItem> children = {}) {
  CMenuItem item;
  item.m_strText = caption;
  item.m_strTextCopy = caption;
  item.m_Items = children;
  return item;
}
