/*
 * Gives the page's controls fixed numbers, gathers its color buttons in one array that code can
 * loop over, and declares the function that hands out the page's layout by const reference.
 */
#pragma once
// The Varneth Style page as designed: template "Style" (resource 31246), 350 by 256 units,
// with its control ids.

#include <array>

#include "framework/ui/rules/CDialogTemplate.h"
#include "framework/ui/rules/StylePageControls.h"

namespace varneth {

inline constexpr UINT kStylePageResource = 31246;

inline constexpr int IDC_FONT = IDC_CAPTION_FONT;
inline constexpr int IDC_FONT_SIZE = IDC_CAPTION_FONT_SIZE;
inline constexpr int IDC_FONT_STYLE = 276;
inline constexpr int IDC_CLOSE_ON_LINK_CLICK = 5051;
inline constexpr int IDC_BUTTON_BACK_COLOR = 154;
inline constexpr int IDC_ICON_COLOR = 152;
inline constexpr int IDC_BUTTON_ICON_SIZE = 5078;
inline constexpr int IDC_BUTTON_ICON_SIZE_SPIN = 5079;
inline constexpr int IDC_BACK_HOVER_COLOR = 156;
inline constexpr int IDC_ICON_HOVER_COLOR = 157;
inline constexpr int IDC_FIXED_POSITION = 5074;
inline constexpr int IDC_ITEM_BACK_COLOR = 153;
inline constexpr int IDC_TEXT_COLOR = 149;
inline constexpr int IDC_ITEM_WIDTH = 163;
inline constexpr int IDC_PADDING_LEFT = 5062;
// A spin's id can't be computed from its edit's: 5078 goes with 5079, but 5062 with 5065 and 320
// with 324.
inline constexpr int IDC_PADDING_LEFT_SPIN = 5065;
inline constexpr int IDC_PADDING_RIGHT = 5066;
inline constexpr int IDC_PADDING_RIGHT_SPIN = 5067;
inline constexpr int IDC_ANIMATION = 277;
inline constexpr int IDC_EASING = 1129;
inline constexpr int IDC_DURATION = 320;
inline constexpr int IDC_DURATION_SPIN = 324;

// The count must match the list: a seventh id without raising it fails to compile, and raising it
// alone leaves a trailing 0, which is none of the ids above.
inline constexpr std::array<int, 6> kStyleColorButtons = {IDC_BUTTON_BACK_COLOR, IDC_ICON_COLOR,
                                                          IDC_BACK_HOVER_COLOR,  IDC_ICON_HOVER_COLOR,
                                                          IDC_ITEM_BACK_COLOR,   IDC_TEXT_COLOR};

const CDialogTemplate& StylePageTemplate();

}  // namespace varneth
