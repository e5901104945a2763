#pragma once
// A plug-in record made from a recipe: a new object of the plug-in with the recipe's
// settings, per-breakpoint caption sizes and menu, stored by the object's own Serialize.
//
//   {"plugin": "orbalis" | "varneth",
//    "settings": {"FIELD": value, ...},
//    "breakpoints": {"N": captionSizeInPoints, ...},
//    "items": [{"text": ..., "url": ..., "target": ..., "icon": ..., "items": [...]}, ...]}

#include <filesystem>
#include <string_view>

#include "platform/CArchive.h"

// Throws CHostError naming the recipe file and the field of anything it cannot use.
CArchive MakeRecipeRecord(const std::filesystem::path& recipeFile);
// The same for the text of a recipe, read or made already; recipeFile only names it in errors.
CArchive MakeRecipeRecord(std::string_view recipeText, const std::filesystem::path& recipeFile);
