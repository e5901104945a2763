#pragma once
// A plug-in record made from a recipe: a new object of the plug-in with the recipe's
// settings, per-breakpoint caption sizes and menu, stored by the object's own Serialize.
//
//   {"plugin": "orbalis" | "varneth",
//    "settings": {"FIELD": value, ...},
//    "breakpoints": {"N": captionSizeInPoints, ...},
//    "items": [{"text": ..., "url": ..., "target": ..., "icon": ..., "items": [...]}, ...]}

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/CArchive.h"

// Throws CHostError naming the recipe file and the field of anything it cannot use.
CArchive MakeRecipeRecord(const std::filesystem::path& recipeFile);
// The same for a recipe already read; recipeFile only names it in errors.
CArchive MakeRecipeRecord(const nlohmann::json& recipe, const std::filesystem::path& recipeFile);
