#pragma once
// The menu item dialog as designed: the caption and icon, the link in one of four kinds, and
// the window or frame the link opens in.

#include "framework/ui/rules/CDialogTemplate.h"

inline constexpr int IDC_ITEM_TEXT = 1001;
inline constexpr int IDC_ITEM_ICON = 1002;
inline constexpr int IDC_LINK_TYPE = 1003;
// The label before the link box, whose text changes with the kind of link.
inline constexpr int IDC_LINK_LABEL = 1004;
// The three boxes that share one place: the web, page or e-mail address, the page's name, the
// file's path.
inline constexpr int IDC_LINK_URL = 1005;
inline constexpr int IDC_LINK_PAGE = 1006;
inline constexpr int IDC_LINK_FILE = 1007;
// "&Select..." and "&Browse...", also in one place.
inline constexpr int IDC_SELECT_PAGE = 1008;
inline constexpr int IDC_BROWSE_FILE = 1009;
inline constexpr int IDC_BOOKMARK = 1010;
inline constexpr int IDC_TARGET_TYPE = 1011;
inline constexpr int IDC_TARGET_NAME = 1012;

const CDialogTemplate& AddChildItemTemplate();
