/*
 * Describes the Style page as a constant table of controls, built with the helpers and column
 * positions of StylePageLayout. The table is wrapped in one template object, which
 * StylePageTemplate hands out by reference.
 */
#include "orbalis/ui/StylePageTemplate.h"

#include <string_view>

#include "framework/ui/rules/StylePageLayout.h"

namespace orbalis {

namespace {

using namespace StylePageLayout;

// The order fixes the stored value: "left" is 0 and "right" is 1.
constexpr std::u16string_view kAlignments[] = {u"left", u"right"};

// Positions count from the page's corner, not from the group box around a control, so moving a box
// means moving its rows too. Rows in the first box are 19 units apart, from 18 to 113. The boxes
// are stacked with gaps of 4: the first ends at 4 + 136 = 140 and the next starts at 144. An edit
// field and its arrows take the same column and row, so both entries change together.
constexpr CControlTemplate kControls[] = {
    {CControlKind::kGroupBox, u"General", IDC_STATIC, 6, 4, 338, 136},
    Label(u"Font:", kLeftLabel, 18),
    List(IDC_FONT, kLeftControl, 18, 104, 150, {}, kControlSorted),
    Label(u"Size:", kLeftLabel, 37),
    List(IDC_FONT_SIZE, kLeftControl, 37, kNumberWidth, 150),
    Label(u"Style:", kLeftLabel, 56),
    List(IDC_FONT_STYLE, kLeftControl, 56, 80, 60, kFontStyles),
    Label(u"Alignment:", kLeftLabel, 75),
    List(IDC_ALIGNMENT, kLeftControl, 75, 80, 40, kAlignments),
    Label(u"Background:", kRightLabel, 18),
    ColorButton(IDC_BACKGROUND_COLOR, kRightControl, 18),
    Label(u"Icon:", kRightLabel, 37),
    ColorButton(IDC_ICON_COLOR, kRightControl, 37),
    Label(u"Icon hover:", kRightLabel, 56),
    ColorButton(IDC_ICON_HOVER_COLOR, kRightControl, 56),
    Label(u"Text:", kRightLabel, 75),
    ColorButton(IDC_TEXT_COLOR, kRightControl, 75),
    Label(u"Text hover:", kRightLabel, 94),
    ColorButton(IDC_TEXT_HOVER_COLOR, kRightControl, 94),
    Label(u"Icon size:", kLeftLabel, 94),
    Edit(IDC_ICON_SIZE, kLeftControl, 94),
    Arrows(IDC_ICON_SIZE_SPIN, kLeftControl, 94),
    Label(u"Padding:", kLeftLabel, 113),
    Edit(IDC_PADDING, kLeftControl, 113),
    Arrows(IDC_PADDING_SPIN, kLeftControl, 113),

    {CControlKind::kGroupBox, u"Animation", IDC_STATIC, 6, 144, 338, 36},
    Label(u"Easing:", kLeftLabel, 158),
    List(IDC_EASING, kLeftControl, 158, 80, 90, kEasings),
    Label(u"Duration:", kRightLabel, 158),
    Edit(IDC_DURATION, kRightControl, 158),
    Arrows(IDC_DURATION_SPIN, kRightControl, 158),

    {CControlKind::kGroupBox, u"Box Shadow", IDC_STATIC, 6, 184, 338, 68},
    Label(u"&Shadow:", kLeftLabel, 198),
    ColorButton(IDC_SHADOW_COLOR, kLeftControl, 198),
    Label(u"Offset x:", kLeftLabel, 216),
    Edit(IDC_SHADOW_OFFSET_X, kLeftControl, 216),
    Arrows(IDC_SHADOW_OFFSET_X_SPIN, kLeftControl, 216),
    Label(u"Offset y:", kRightLabel, 216),
    Edit(IDC_SHADOW_OFFSET_Y, kRightControl, 216),
    Arrows(IDC_SHADOW_OFFSET_Y_SPIN, kRightControl, 216),
    Label(u"Alpha:", kLeftLabel, 234),
    Edit(IDC_SHADOW_ALPHA, kLeftControl, 234),
    Arrows(IDC_SHADOW_ALPHA_SPIN, kLeftControl, 234),
    Label(u"Bl&ur:", kRightLabel, 234),
    Edit(IDC_SHADOW_BLUR, kRightControl, 234),
    Arrows(IDC_SHADOW_BLUR_SPIN, kRightControl, 234),
};

// The last box ends at 184 + 68 = 252 and the boxes reach 6 + 338 = 344 across, which leaves a
// margin of 6 on both sides.
constexpr CDialogTemplate kTemplate(u"Style", 350, 258, 0, kControls);

}  // namespace

// The reference stays valid for the whole run, as the template is a constant at namespace scope.
const CDialogTemplate& StylePageTemplate() { return kTemplate; }

}  // namespace orbalis
