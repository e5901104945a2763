#include "examples/recordmaker/RecipeItems.h"

namespace {

CString OptionalText(const CJsonField& item, std::string_view key) {
  const std::optional<CJsonField> field = item.OptionalMember(key);
  return field ? CString::FromUtf8(field->Text()) : CString();
}

// Recursion follows the nesting of a hand-written file, which stays shallow.
CMenuItem ReadItem(const CJsonField& item) {
  item.RequireObject({"text", "url", "target", "icon", "items"});
  CMenuItem menuItem;
  menuItem.m_strText = CString::FromUtf8(item.Member("text").NonEmptyText());
  // The item dialog keeps the second copy of the caption equal to the caption.
  menuItem.m_strTextCopy = menuItem.m_strText;
  menuItem.m_strURL = OptionalText(item, "url");
  menuItem.m_strTarget = OptionalText(item, "target");
  menuItem.m_strIcon = OptionalText(item, "icon");
  if (const std::optional<CJsonField> children = item.OptionalMember("items")) {
    for (const CJsonField& child : children->Elements()) menuItem.m_Items.push_back(ReadItem(child));
  }
  return menuItem;
}

}  // namespace

CMenuItemArray ReadRecipeItems(const CJsonField& field) {
  CMenuItemArray items;
  for (const CJsonField& item : field.Elements()) items.push_back(ReadItem(item));
  return items;
}
