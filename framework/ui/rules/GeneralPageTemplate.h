#pragma once
// The General page as designed: the menu's tree with the buttons that edit it, and in
// Orbalis the icon font group below.

#include "framework/ui/rules/CDialogTemplate.h"

inline constexpr int IDC_MENU_TREE = 1100;
inline constexpr int IDC_ADD_ITEM = 1101;
inline constexpr int IDC_EDIT_ITEM = 1102;
inline constexpr int IDC_DELETE_ITEM = 1103;
inline constexpr int IDC_COPY_MENU = 1104;
inline constexpr int IDC_PASTE_MENU = 1105;
inline constexpr int IDC_MOVE_UP = 1106;
inline constexpr int IDC_MOVE_DOWN = 1107;
inline constexpr int IDC_PROMOTE = 1108;
inline constexpr int IDC_DEMOTE = 1109;
inline constexpr int IDC_ICON_FONT = 1110;
inline constexpr int IDC_INLINE_SVG = 1111;

// Orbalis's page, 350 by 258 units, with the "Icon Font Library" group.
const CDialogTemplate& OrbalisGeneralPageTemplate();
// Varneth's page, 350 by 279 units: a taller tree and no icon font group.
const CDialogTemplate& VarnethGeneralPageTemplate();
