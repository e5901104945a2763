/*
 * Names the resource and control ids of the style page, so that the page class and the list of
 * colour buttons refer to the same numbers.
 */
#pragma once
// The Orbalis Style page as designed: template "Style" (resource 31384), 350 by 258 units,
// with its control ids.

#include <array>

#include "framework/ui/rules/CDialogTemplate.h"
#include "framework/ui/rules/StylePageControls.h"

namespace orbalis {

inline constexpr UINT kStylePageResource = 31384;

// The font controls take their ids from the shared style page controls, so a change there carries
// over to these names.
inline constexpr int IDC_FONT = IDC_CAPTION_FONT;
inline constexpr int IDC_FONT_SIZE = IDC_CAPTION_FONT_SIZE;
inline constexpr int IDC_FONT_STYLE = 276;
inline constexpr int IDC_ALIGNMENT = 5044;
inline constexpr int IDC_BACKGROUND_COLOR = 154;
inline constexpr int IDC_ICON_COLOR = 152;
inline constexpr int IDC_ICON_HOVER_COLOR = 157;
inline constexpr int IDC_TEXT_COLOR = 149;
inline constexpr int IDC_TEXT_HOVER_COLOR = 153;
inline constexpr int IDC_ICON_SIZE = 5078;
inline constexpr int IDC_ICON_SIZE_SPIN = 5079;
inline constexpr int IDC_PADDING = 5062;
inline constexpr int IDC_PADDING_SPIN = 5065;
inline constexpr int IDC_EASING = 1129;
inline constexpr int IDC_DURATION = 320;
inline constexpr int IDC_DURATION_SPIN = 324;
inline constexpr int IDC_SHADOW_COLOR = 155;
// A spin id cannot be computed from its field's id: 609 goes with 611, but 1006 with 615.
inline constexpr int IDC_SHADOW_OFFSET_X = 609;
inline constexpr int IDC_SHADOW_OFFSET_X_SPIN = 611;
inline constexpr int IDC_SHADOW_OFFSET_Y = 610;
inline constexpr int IDC_SHADOW_OFFSET_Y_SPIN = 612;
inline constexpr int IDC_SHADOW_ALPHA = 1006;
inline constexpr int IDC_SHADOW_ALPHA_SPIN = 615;
inline constexpr int IDC_SHADOW_BLUR = 1005;
inline constexpr int IDC_SHADOW_BLUR_SPIN = 614;

// The size is written out: a seventh id fails to compile until it is raised, while a missing one
// would leave an id of 0.
inline constexpr std::array<int, 6> kStyleColorButtons = {
    IDC_BACKGROUND_COLOR, IDC_ICON_COLOR, IDC_ICON_HOVER_COLOR, IDC_TEXT_COLOR, IDC_TEXT_HOVER_COLOR, IDC_SHADOW_COLOR};

const CDialogTemplate& StylePageTemplate();

}  // namespace orbalis
