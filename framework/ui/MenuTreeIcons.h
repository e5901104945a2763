#pragma once
// The pictures of the General page's tree, drawn at the side the screen's density asks for:
// the root node "Menu" as a menu button, and every item as an entry of it.

#include <QIcon>

QIcon MenuRootIcon(int size);
QIcon MenuItemIcon(int size);
