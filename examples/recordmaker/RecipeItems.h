#pragma once
// The menu of a recipe: a list of items, each {"text", "url", "target", "icon", "items"}.

#include "framework/CMenuItemArray.h"
#include "host/base/CJsonField.h"

// Throws CHostError naming the file and the field of a malformed item.
CMenuItemArray ReadRecipeItems(const CJsonField& field);
