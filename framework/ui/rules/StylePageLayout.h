#pragma once
// How both Style pages lay out their controls, in dialog units: inside each group box two
// columns of a label and its control, rows of lists, colour buttons and number fields with
// their arrows.

#include <span>
#include <string_view>

#include "framework/ui/rules/CDialogTemplate.h"

namespace StylePageLayout {

inline constexpr int kLeftLabel = 14;
inline constexpr int kLeftControl = 72;
inline constexpr int kRightLabel = 184;
inline constexpr int kRightControl = 256;
inline constexpr int kLabelWidth = 56;
inline constexpr int kRightLabelWidth = 70;
inline constexpr int kFieldHeight = 14;
inline constexpr int kNumberWidth = 44;
inline constexpr int kPickerWidth = 60;
inline constexpr int kSpinWidth = 10;
inline constexpr int kLabelHeight = 8;
inline constexpr int kCheckHeight = 10;
// A label sits this much lower than the control of its row, on the control's text line, and a
// colour button, less high than a field, this much lower than the fields of its row.
inline constexpr int kLabelDrop = 3;
inline constexpr int kPickerDrop = 2;

// The entries of the lists both pages have, whose index is the stored value.
inline constexpr std::u16string_view kFontStyles[] = {u"Normal", u"Italic", u"Bold", u"Bold Italic"};
inline constexpr std::u16string_view kEasings[] = {u"linear",   u"ease",        u"ease-in",
                                                   u"ease-out", u"ease-in-out", u"cubic-bezier"};

// The label of a row whose control starts at y, in the left column or, at kRightLabel, the right one.
constexpr CControlTemplate Label(std::u16string_view text, int x, int y) {
  return {CControlKind::kLabel, text, IDC_STATIC, x, y + kLabelDrop, x == kRightLabel ? kRightLabelWidth : kLabelWidth,
          kLabelHeight};
}

// A drop-down list; listHeight is that of its open list.
constexpr CControlTemplate List(int id, int x, int y, int width, int listHeight,
                                std::span<const std::u16string_view> items = {}, unsigned style = 0) {
  return {CControlKind::kComboBox, u"", id, x, y, width, listHeight, style, items};
}

constexpr CControlTemplate ColorButton(int id, int x, int y) {
  return {CControlKind::kPushButton, u"", id, x, y + kPickerDrop, kPickerWidth, kFieldHeight};
}

constexpr CControlTemplate Edit(int id, int x, int y, int width = kNumberWidth) {
  return {CControlKind::kEdit, u"", id, x, y, width, kFieldHeight};
}

// The arrows of the number field made just before them at x, y.
constexpr CControlTemplate Arrows(int id, int x, int y) {
  return {CControlKind::kSpinButton, u"", id, x + kNumberWidth, y, kSpinWidth, kFieldHeight};
}

// As wide as its text, which is what takes the clicks.
constexpr CControlTemplate CheckBox(std::u16string_view text, int id, int x, int y, int width) {
  return {CControlKind::kCheckBox, text, id, x, y + (kFieldHeight - kCheckHeight) / 2, width, kCheckHeight};
}

}  // namespace StylePageLayout
