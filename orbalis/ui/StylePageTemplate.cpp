#include "orbalis/ui/StylePageTemplate.h"

#include <string_view>

namespace orbalis {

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
// A label sits this much lower than its control, on the control's text line, and a colour
// button, less high than a field, this much lower than a field of its row.
constexpr int kLabelDrop = 3;
constexpr int kPickerDrop = 2;

constexpr std::u16string_view kFontStyles[] = {u"Normal", u"Italic", u"Bold", u"Bold Italic"};
constexpr std::u16string_view kAlignments[] = {u"left", u"right"};
constexpr std::u16string_view kEasings[] = {u"linear", u"ease", u"ease-in", u"ease-out", u"ease-in-out", u"cubic-bezier"};

constexpr CControlTemplate Label(std::u16string_view text, int x, int y, int width = kLabelWidth) {
  return {CControlKind::kLabel, text, IDC_STATIC, x, y + kLabelDrop, width, kLabelHeight};
}

constexpr CControlTemplate Picker(int id, int x, int y) {
  return {CControlKind::kPushButton, u"", id, x, y + kPickerDrop, kPickerWidth, kFieldHeight};
}

constexpr CControlTemplate kControls[] = {
    {CControlKind::kGroupBox, u"General", IDC_STATIC, 6, 4, 338, 136},
    Label(u"Font:", kLeftLabel, 18),
    {CControlKind::kComboBox, u"", IDC_FONT, kLeftControl, 18, 104, 150, kControlSorted},
    Label(u"Size:", kLeftLabel, 37),
    {CControlKind::kComboBox, u"", IDC_FONT_SIZE, kLeftControl, 37, kNumberWidth, 150},
    Label(u"Style:", kLeftLabel, 56),
    {CControlKind::kComboBox, u"", IDC_FONT_STYLE, kLeftControl, 56, 80, 60, 0, kFontStyles},
    Label(u"Alignment:", kLeftLabel, 75),
    {CControlKind::kComboBox, u"", IDC_ALIGNMENT, kLeftControl, 75, 80, 40, 0, kAlignments},
    Label(u"Background:", kRightLabel, 18, kRightLabelWidth),
    Picker(IDC_BACKGROUND_COLOR, kRightControl, 18),
    Label(u"Icon:", kRightLabel, 37, kRightLabelWidth),
    Picker(IDC_ICON_COLOR, kRightControl, 37),
    Label(u"Icon hover:", kRightLabel, 56, kRightLabelWidth),
    Picker(IDC_ICON_HOVER_COLOR, kRightControl, 56),
    Label(u"Text:", kRightLabel, 75, kRightLabelWidth),
    Picker(IDC_TEXT_COLOR, kRightControl, 75),
    Label(u"Text hover:", kRightLabel, 94, kRightLabelWidth),
    Picker(IDC_TEXT_HOVER_COLOR, kRightControl, 94),
    Label(u"Icon size:", kLeftLabel, 94),
    {CControlKind::kEdit, u"", IDC_ICON_SIZE, kLeftControl, 94, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_ICON_SIZE_SPIN, kLeftControl + kNumberWidth, 94, kSpinWidth, kFieldHeight},
    Label(u"Padding:", kLeftLabel, 113),
    {CControlKind::kEdit, u"", IDC_PADDING, kLeftControl, 113, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_PADDING_SPIN, kLeftControl + kNumberWidth, 113, kSpinWidth, kFieldHeight},

    {CControlKind::kGroupBox, u"Animation", IDC_STATIC, 6, 144, 338, 36},
    Label(u"Easing:", kLeftLabel, 158),
    {CControlKind::kComboBox, u"", IDC_EASING, kLeftControl, 158, 80, 90, 0, kEasings},
    Label(u"Duration:", kRightLabel, 158, kRightLabelWidth),
    {CControlKind::kEdit, u"", IDC_DURATION, kRightControl, 158, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_DURATION_SPIN, kRightControl + kNumberWidth, 158, kSpinWidth, kFieldHeight},

    {CControlKind::kGroupBox, u"Box Shadow", IDC_STATIC, 6, 184, 338, 68},
    Label(u"&Shadow:", kLeftLabel, 198),
    Picker(IDC_SHADOW_COLOR, kLeftControl, 198),
    Label(u"Offset x:", kLeftLabel, 216),
    {CControlKind::kEdit, u"", IDC_SHADOW_OFFSET_X, kLeftControl, 216, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_SHADOW_OFFSET_X_SPIN, kLeftControl + kNumberWidth, 216, kSpinWidth, kFieldHeight},
    Label(u"Offset y:", kRightLabel, 216, kRightLabelWidth),
    {CControlKind::kEdit, u"", IDC_SHADOW_OFFSET_Y, kRightControl, 216, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_SHADOW_OFFSET_Y_SPIN, kRightControl + kNumberWidth, 216, kSpinWidth, kFieldHeight},
    Label(u"Alpha:", kLeftLabel, 234),
    {CControlKind::kEdit, u"", IDC_SHADOW_ALPHA, kLeftControl, 234, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_SHADOW_ALPHA_SPIN, kLeftControl + kNumberWidth, 234, kSpinWidth, kFieldHeight},
    Label(u"Bl&ur:", kRightLabel, 234, kRightLabelWidth),
    {CControlKind::kEdit, u"", IDC_SHADOW_BLUR, kRightControl, 234, kNumberWidth, kFieldHeight},
    {CControlKind::kSpinButton, u"", IDC_SHADOW_BLUR_SPIN, kRightControl + kNumberWidth, 234, kSpinWidth, kFieldHeight},
};

constexpr CDialogTemplate kTemplate(u"Style", 350, 258, 0, kControls);

}  // namespace

const CDialogTemplate& StylePageTemplate() { return kTemplate; }

}  // namespace orbalis
