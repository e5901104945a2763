/*
 * Lays out the Style page as a constant table: four group boxes, each followed by the controls
 * that stand inside it. Positions are absolute, in the units of the template, with shared columns
 * for labels and controls on the left and right. CStylePage passes the result to its base class
 * and reaches the controls by the ids given here.
 */
#include "varneth/ui/StylePageTemplate.h"

#include <string_view>

#include "framework/ui/rules/StylePageLayout.h"

namespace varneth {

namespace {

using namespace StylePageLayout;

// The position in this array is the value stored as the animation, 0 for none and 1 for slide, so
// reordering the entries would change what existing settings mean.
constexpr std::u16string_view kAnimations[] = {u"none", u"slide"};

// The boxes stack with a gap of 4: the first starts at 4 and is 51 high, ending at 55, and the
// next starts at 59. The first row of each box lies 13 below its top. Making a box taller means
// moving every box and row under it, and the page height too. An Arrows entry repeats the column
// and row of the Edit before it.
constexpr CControlTemplate kControls[] = {
    {CControlKind::kGroupBox, u"General", IDC_STATIC, 6, 4, 338, 51},
    Label(u"Font:", kLeftLabel, 17),
    List(IDC_FONT, kLeftControl, 17, 104, 150, {}, kControlSorted),
    Label(u"Size:", kLeftLabel, 35),
    List(IDC_FONT_SIZE, kLeftControl, 35, kNumberWidth, 150),
    Label(u"Style:", kRightLabel, 17),
    List(IDC_FONT_STYLE, kRightControl, 17, 80, 60, kFontStyles),
    CheckBox(u"Close menu on link click", IDC_CLOSE_ON_LINK_CLICK, kRightLabel, 35, 110),

    {CControlKind::kGroupBox, u"Trigger Button", IDC_STATIC, 6, 59, 338, 66},
    Label(u"Background:", kLeftLabel, 72),
    ColorButton(IDC_BUTTON_BACK_COLOR, kLeftControl, 72),
    Label(u"Icon:", kLeftLabel, 89),
    ColorButton(IDC_ICON_COLOR, kLeftControl, 89),
    Label(u"Icon size:", kLeftLabel, 106),
    Edit(IDC_BUTTON_ICON_SIZE, kLeftControl, 106),
    Arrows(IDC_BUTTON_ICON_SIZE_SPIN, kLeftControl, 106),
    Label(u"Background hover:", kRightLabel, 72),
    ColorButton(IDC_BACK_HOVER_COLOR, kRightControl, 72),
    Label(u"Icon hover:", kRightLabel, 89),
    ColorButton(IDC_ICON_HOVER_COLOR, kRightControl, 89),
    CheckBox(u"Fixed position", IDC_FIXED_POSITION, kRightLabel, 106, 70),

    {CControlKind::kGroupBox, u"Menu Items", IDC_STATIC, 6, 129, 338, 67},
    Label(u"Background:", kLeftLabel, 142),
    ColorButton(IDC_ITEM_BACK_COLOR, kLeftControl, 142),
    Label(u"Text:", kLeftLabel, 159),
    ColorButton(IDC_TEXT_COLOR, kLeftControl, 159),
    Label(u"Width:", kLeftLabel, 176),
    Edit(IDC_ITEM_WIDTH, kLeftControl, 176, 80),
    Label(u"Padding left:", kRightLabel, 142),
    Edit(IDC_PADDING_LEFT, kRightControl, 142),
    Arrows(IDC_PADDING_LEFT_SPIN, kRightControl, 142),
    Label(u"Padding right:", kRightLabel, 159),
    Edit(IDC_PADDING_RIGHT, kRightControl, 159),
    Arrows(IDC_PADDING_RIGHT_SPIN, kRightControl, 159),

    {CControlKind::kGroupBox, u"Animation", IDC_STATIC, 6, 200, 338, 50},
    Label(u"Animation:", kLeftLabel, 213),
    List(IDC_ANIMATION, kLeftControl, 213, 80, 40, kAnimations),
    Label(u"Easing:", kLeftLabel, 231),
    List(IDC_EASING, kLeftControl, 231, 80, 90, kEasings),
    Label(u"Duration:", kRightLabel, 213),
    Edit(IDC_DURATION, kRightControl, 213),
    Arrows(IDC_DURATION_SPIN, kRightControl, 213),
};

// 350 by 256 leaves a margin of 6 at the right and the bottom: the boxes end at 6 + 338 = 344, the
// last one at 200 + 50 = 250.
constexpr CDialogTemplate kTemplate(u"Style", 350, 256, 0, kControls);

}  // namespace

const CDialogTemplate& StylePageTemplate() { return kTemplate; }

}  // namespace varneth
