#pragma once
// One setting of a plug-in object that a recipe may give by name, and how its JSON value is
// written into the object's field.

#include <string_view>
#include <variant>

#include "host/base/CJsonField.h"
#include "platform/CString.h"
#include "platform/Types.h"

enum class SettingKind {
  kNumber,  // a whole number
  kColor,   // "#RRGGBB"
  kFlag,    // true or false, stored as BOOL
  kText,
};

template <typename Object>
struct RecipeSetting {
  std::string_view name;
  SettingKind kind;
  std::variant<int Object::*, COLORREF Object::*, CString Object::*> member;
};

// "#RRGGBB" as COLORREF (red in the low byte); throws CHostError naming the field otherwise.
COLORREF ParseRecipeColor(const CJsonField& field);

template <typename Object>
void ApplyRecipeSetting(Object& object, const RecipeSetting<Object>& setting, const CJsonField& value) {
  switch (setting.kind) {
    case SettingKind::kNumber: object.*std::get<int Object::*>(setting.member) = value.Integer(); break;
    case SettingKind::kFlag: object.*std::get<int Object::*>(setting.member) = value.Boolean() ? TRUE : FALSE; break;
    case SettingKind::kColor: object.*std::get<COLORREF Object::*>(setting.member) = ParseRecipeColor(value); break;
    case SettingKind::kText:
      object.*std::get<CString Object::*>(setting.member) = CString::FromUtf8(value.Text());
      break;
  }
}
