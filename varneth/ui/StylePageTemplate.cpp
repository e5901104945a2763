#include "varneth/ui/StylePageTemplate.h"

#include <string_view>

namespace varneth {

namespace {

// Two columns of a label and its control; list heights are those of the open list.
constexpr int kLeftLabel = 14;
constexpr int kLeftControl = 72;
constexpr int kRightLabel = 184;
constexpr int kRightControl = 256;
constexpr int kLabelWidth = 56;
constexpr int kRightLabelWidth = 70;
constexpr int kPickerWidth = 60;
constexpr int kNumberWidth = 44;
constexpr int kSpinWidth = 10;
constexpr int kFieldHeight = 14;
constexpr int kLabelHeight = 8;
constexpr int kCheckHeight = 10;
// A label sits this much lower than its control, on the control's text line, and a colour
// button, less high than a field, this much lower than a field of its row.
constexpr int kLabelDrop = 3;
constexpr int kPickerDrop = 2;

constexpr std::u16string_view kFontStyles[] = {u"Normal", u"Italic", u"Bold", u"Bold Italic"};
constexpr std::u16string_view kAnimations[] = {u"none", u"slide"};
constexpr std::u16string_view kEasings[] = {u"linear", u"ease", u"ease-in", u"ease-out", u"ease-in-out", u"cubic-bezier"};

constexpr CControlTemplate Label(std::u16string_view text, int x, int y, int width = kLabelWidth) {
  return {CControlKind::kLabel, text, IDC_STATIC, x, y + kLabelDrop, width, kLabelHeight};
}

// As wide as its text, which is what takes the clicks.
constexpr CControlTemplate CheckBox(std::u16string_view text, int id, int x, int y, int width) {
  return {CControlKind::kCheckBox, text, id, x, y + (kFieldHeight - kCheckHeight) / 2, width, kCheckHeight};
}

constexpr CControlTemplate Picker(int id, int x, int y) {
  return {CControlKind::kPushButton, u"", id, x, y + kPickerDrop, kPickerWidth, kFieldHeight};
}

constexpr CControlTemplate kControls[] = {
    {CControlKind::kGroupBox, u"General", IDC_STATIC, 6, 4, 338, 51},
    Label(u"Font:", kLeftLabel, 17),
    {CControlKind::kComboBox, u"", IDC_FONT, kLeftControl, 17, 104, 150, kControlSorted},
    Label(u"Size:", kLeftLabel, 35),
    {CControlKind::kComboBox, u"", IDC_FONT_SIZE, kLeftControl, 35, kNumberWidth, 150},
    Label(u"Style:", kRightLabel, 17, kRightLabelWidth),
    {CControlKind::kComboBox, u"", IDC_FONT_STYLE, kRightControl, 17, 80, 60, 0, kFontStyles},
    CheckBox(u"Close menu on link click", IDC_CLOSE_ON_LINK_CLICK, kRightLabel, 35, 110),

    {CControlKind::kGroupBox, u"Trigger Button", IDC_STATIC, 6, 59, 338, 66},
    Label(u"Background:", kLeftLabel, 72),
    Picker(IDC_BUTTON_BACK_COLOR, kLeftControl, 72),
    Label(u"Icon:", kLeftLabel, 89),
    Picker(IDC_ICON_COLOR, kLeftControl, 89),
    Label(u"Icon size:", kLeftLabel, 106),
    {CControlKind::kEdit, u"", IDC_BUTTON_ICON_SIZE, kLeftControl, 106, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_BUTTON_ICON_SIZE_SPIN, kLeftControl + kNumberWidth, 106, kSpinWidth, kFieldHeight},
    Label(u"Background hover:", kRightLabel, 72, kRightLabelWidth),
    Picker(IDC_BACK_HOVER_COLOR, kRightControl, 72),
    Label(u"Icon hover:", kRightLabel, 89, kRightLabelWidth),
    Picker(IDC_ICON_HOVER_COLOR, kRightControl, 89),
    CheckBox(u"Fixed position", IDC_FIXED_POSITION, kRightLabel, 106, 70),

    {CControlKind::kGroupBox, u"Menu Items", IDC_STATIC, 6, 129, 338, 67},
    Label(u"Background:", kLeftLabel, 142),
    Picker(IDC_ITEM_BACK_COLOR, kLeftControl, 142),
    Label(u"Text:", kLeftLabel, 159),
    Picker(IDC_TEXT_COLOR, kLeftControl, 159),
    Label(u"Width:", kLeftLabel, 176),
    {CControlKind::kEdit, u"", IDC_ITEM_WIDTH, kLeftControl, 176, 80, kFieldHeight},
    Label(u"Padding left:", kRightLabel, 142, kRightLabelWidth),
    {CControlKind::kEdit, u"", IDC_PADDING_LEFT, kRightControl, 142, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_PADDING_LEFT_SPIN, kRightControl + kNumberWidth, 142, kSpinWidth, kFieldHeight},
    Label(u"Padding right:", kRightLabel, 159, kRightLabelWidth),
    {CControlKind::kEdit, u"", IDC_PADDING_RIGHT, kRightControl, 159, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_PADDING_RIGHT_SPIN, kRightControl + kNumberWidth, 159, kSpinWidth, kFieldHeight},

    {CControlKind::kGroupBox, u"Animation", IDC_STATIC, 6, 200, 338, 50},
    Label(u"Animation:", kLeftLabel, 213),
    {CControlKind::kComboBox, u"", IDC_ANIMATION, kLeftControl, 213, 80, 40, 0, kAnimations},
    Label(u"Easing:", kLeftLabel, 231),
    {CControlKind::kComboBox, u"", IDC_EASING, kLeftControl, 231, 80, 90, 0, kEasings},
    Label(u"Duration:", kRightLabel, 213, kRightLabelWidth),
    {CControlKind::kEdit, u"", IDC_DURATION, kRightControl, 213, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_DURATION_SPIN, kRightControl + kNumberWidth, 213, kSpinWidth, kFieldHeight},
};

constexpr CDialogTemplate kTemplate(u"Style", 350, 256, 0, kControls);

}  // namespace

const CDialogTemplate& StylePageTemplate() { return kTemplate; }

}  // namespace varneth
