/*
 * Turns an element index into its text, testing the two negative box values before the range check
 * that guards the table; other indexes give an empty string.
 */
#include "framework/ui/rules/ColorPopupElementName.h"

#include "framework/ui/rules/ColorPopupElement.h"
#include "framework/ui/rules/ColorPopupTable.h"

CString ColorPopupElementName(int element, const ColorPopupBoxTexts& texts) {
  if (element == kColorPopupDefaultBox) return texts.defaultText;
  if (element == kColorPopupCustomBox) return texts.customText;
  if (element >= 0 && element < kColorPopupColorCount) {
    return CString(ColorPopupTable()[static_cast<std::size_t>(element)].name);
  }
  return CString();
}
