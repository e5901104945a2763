/*
 * Turns a parsed recipe into the archive that a plug-in object serializes itself to. Both
 * MakeRecipeRecord overloads parse, from a file or from text, and pass the document to
 * RecordOfRecipe, which picks the plug-in's class and its settings table. MakeRecord then fills a
 * new object in a fixed order, settings, breakpoints, items, before it calls Serialize. An unknown
 * plug-in, setting or breakpoint name ends in Fail on its field.
 */
#include "examples/recordmaker/RecipeRecord.h"

#include <span>

#include "examples/recordmaker/PluginSettings.h"
#include "examples/recordmaker/RecipeItems.h"
#include "framework/Formatting.h"
#include "host/base/CJsonField.h"
#include "orbalis/CZelvoraExtension.h"
#include "varneth/CZelvoraExtension.h"

namespace {

template <typename Object>
const RecipeSetting<Object>* FindSetting(std::span<const RecipeSetting<Object>> table, std::string_view name) {
  for (const RecipeSetting<Object>& setting : table) {
    if (setting.name == name) return &setting;
  }
  return nullptr;
}

template <typename Object>
void ApplyBreakpoints(Object& object, const CJsonField& breakpoints) {
  for (const auto& [key, field] : breakpoints.Members()) {
    std::size_t used = 0;
    int index = 0;
    try {
      index = std::stoi(key, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // std::stoi stops at the first character that is not part of the number: "12px" gives 12 with
    // used 2 against a size of 4, so it is refused. An empty key needs its own test, because used
    // is then 0 and equals the size.
    if (used != key.size() || key.empty()) field.Fail("a breakpoint is named by its number");
    object.breakpointData.SetAt(IntToText(index), IntToText(field.Integer()));
  }
}

template <typename Object>
CArchive MakeRecord(const CJsonField& recipe, std::span<const RecipeSetting<Object>> table) {
  Object object;
  if (const std::optional<CJsonField> settings = recipe.OptionalMember("settings")) {
    for (const auto& [name, value] : settings->Members()) {
      const RecipeSetting<Object>* setting = FindSetting(table, name);
      // Fail has to throw, because the next line dereferences setting.
      if (setting == nullptr) value.Fail("the plug-in has no such setting");
      ApplyRecipeSetting(object, *setting, value);
    }
    // As an OK of the property sheet does: the size belongs to the current breakpoint.
    object.StoreBreakpointData();
  }
  // Runs after StoreBreakpointData, so that a size given here for the same breakpoint is the one
  // written last.
  if (const std::optional<CJsonField> breakpoints = recipe.OptionalMember("breakpoints")) {
    ApplyBreakpoints(object, *breakpoints);
  }
  if (const std::optional<CJsonField> items = recipe.OptionalMember("items"))
    object.menuItems = ReadRecipeItems(*items);
  CArchive archive;
  object.Serialize(archive);
  return archive;
}

CArchive RecordOfRecipe(const CJsonDocument& document, const std::filesystem::path& recipeFile) {
  const CJsonField recipe(document, recipeFile);
  recipe.RequireObject({"plugin", "settings", "breakpoints", "items"});
  const CJsonField plugin = recipe.Member("plugin");
  const std::string name = plugin.NonEmptyText();
  if (name == "orbalis") return MakeRecord<orbalis::CZelvoraExtension>(recipe, OrbalisSettings());
  if (name == "varneth") return MakeRecord<varneth::CZelvoraExtension>(recipe, VarnethSettings());
  plugin.Fail("must be \"orbalis\" or \"varneth\", not \"" + name + "\"");
}

}  // namespace

CArchive MakeRecipeRecord(const std::filesystem::path& recipeFile) {
  return RecordOfRecipe(CJsonField::ParseFile(recipeFile), recipeFile);
}

CArchive MakeRecipeRecord(std::string_view recipeText, const std::filesystem::path& recipeFile) {
  return RecordOfRecipe(CJsonField::ParseText(recipeText, recipeFile), recipeFile);
}
