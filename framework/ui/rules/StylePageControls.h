#pragma once
// The controls both plug-ins' Style pages have under the same ids: the caption font list and
// the caption size list.

inline constexpr int IDC_CAPTION_FONT = 5043;
inline constexpr int IDC_CAPTION_FONT_SIZE = 5042;
