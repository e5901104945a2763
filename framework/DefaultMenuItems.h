#pragma once
// The menu a new menu object starts with.

#include "framework/CMenuItemArray.h"

// Appends Home, Blog, Contact, Work and About with their icons; every other field of the
// items keeps its default.
void AppendDefaultMenuItems(CMenuItemArray& items);
