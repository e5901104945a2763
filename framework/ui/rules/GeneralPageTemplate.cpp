/*
 * Builds both page templates as compile-time constants from shared pieces. One function lays out
 * the menu group for a given bottom line; one page joins the icon font group below it, the other
 * uses the taller menu group alone. The accessors return references to constants that last as long
 * as the program, so callers may keep them.
 */
#include "framework/ui/rules/GeneralPageTemplate.h"

#include <array>
#include <string_view>
#include <utility>

#include "framework/ui/rules/IconFontChoices.h"

namespace {

// The column starts 7 units right of the tree, which ends at 14 + 262 = 276, and ends at 283 + 53
// = 336, 7 units inside the group box's right edge at 343.
constexpr int kButtonX = 283;
constexpr int kButtonWidth = 53;
constexpr int kButtonHeight = 14;

constexpr std::u16string_view kIconFonts[] = {kBuiltInIconFont};

// The "Menu Items" group, its bottom at the given line: the tree on the left, the buttons that
// add and carry items at the top of the column beside it, those that move the selected item at
// its foot.
constexpr std::array<CControlTemplate, 11> MenuItemsGroup(int bottom) {
  // The tree and the lowest buttons both end 7 units above the bottom: for 188, the tree runs from
  // 17 to 17 + 164 = 181 and "<<" from 167 to 181. The upper buttons have fixed places down to 95
  // + 14 = 109, so a bottom below 170 would make "Move Up" overlap "Paste". The two narrow buttons
  // with their gap, 25 + 3 + 25, fill the width of one full button.
  return {{
      {CControlKind::kGroupBox, u"Menu Items", IDC_STATIC, 7, 4, 336, bottom - 4},
      {CControlKind::kTreeView, u"", IDC_MENU_TREE, 14, 17, 262, bottom - 24, 0, {}, u"Menu Items"},
      {CControlKind::kPushButton, u"&Add...", IDC_ADD_ITEM, kButtonX, 17, kButtonWidth, kButtonHeight},
      {CControlKind::kPushButton, u"&Edit...", IDC_EDIT_ITEM, kButtonX, 35, kButtonWidth, kButtonHeight},
      {CControlKind::kPushButton, u"&Delete", IDC_DELETE_ITEM, kButtonX, 53, kButtonWidth, kButtonHeight},
      {CControlKind::kPushButton, u"&Copy", IDC_COPY_MENU, kButtonX, 77, kButtonWidth, kButtonHeight},
      {CControlKind::kPushButton, u"&Paste", IDC_PASTE_MENU, kButtonX, 95, kButtonWidth, kButtonHeight},
      {CControlKind::kPushButton, u"Move &Up", IDC_MOVE_UP, kButtonX, bottom - 61, kButtonWidth, kButtonHeight},
      {CControlKind::kPushButton, u"Move &Down", IDC_MOVE_DOWN, kButtonX, bottom - 43, kButtonWidth, kButtonHeight},
      {CControlKind::kPushButton, u"<<", IDC_PROMOTE, kButtonX, bottom - 21, 25, kButtonHeight},
      {CControlKind::kPushButton, u">>", IDC_DEMOTE, kButtonX + 28, bottom - 21, 25, kButtonHeight},
  }};
}

// These positions are fixed and fit a menu group that ends at 188: the box starts 6 units below
// that, at 194, and ends at 251.
constexpr std::array<CControlTemplate, 4> kIconFontGroup = {{
    {CControlKind::kGroupBox, u"Icon Font Library", IDC_STATIC, 7, 194, 336, 57},
    {CControlKind::kLabel, u"Icon Font:", IDC_STATIC, 15, 211, 50, 8},
    {CControlKind::kComboBox, u"", IDC_ICON_FONT, 68, 209, 150, 100, 0, kIconFonts},
    {CControlKind::kCheckBox, u"Publish icons as inline SVG", IDC_INLINE_SVG, 15, 231, 200, 10},
}};

// The index sequences carry their numbers in their types only; expanding both packs in one list
// initialises every element directly, the first array's before the second's.
template <std::size_t N, std::size_t M, std::size_t... I, std::size_t... J>
constexpr std::array<CControlTemplate, N + M> Join(const std::array<CControlTemplate, N>& first,
                                                   const std::array<CControlTemplate, M>& second,
                                                   std::index_sequence<I...>, std::index_sequence<J...>) {
  return {first[I]..., second[J]...};
}

template <std::size_t N, std::size_t M>
constexpr std::array<CControlTemplate, N + M> Join(const std::array<CControlTemplate, N>& first,
                                                   const std::array<CControlTemplate, M>& second) {
  return Join(first, second, std::make_index_sequence<N>(), std::make_index_sequence<M>());
}

// Makes 11 + 4 = 15 controls. Changing 188 means moving the icon font group too.
constexpr auto kOrbalisControls = Join(MenuItemsGroup(188), kIconFontGroup);
constexpr auto kVarnethControls = MenuItemsGroup(272);

// Both heights leave 7 units below the last group: 251 + 7 = 258 here and 272 + 7 = 279 for the
// other page.
constexpr CDialogTemplate kOrbalisTemplate(u"General", 350, 258, 0, kOrbalisControls);
constexpr CDialogTemplate kVarnethTemplate(u"General", 350, 279, 0, kVarnethControls);

}  // namespace

const CDialogTemplate& OrbalisGeneralPageTemplate() { return kOrbalisTemplate; }
const CDialogTemplate& VarnethGeneralPageTemplate() { return kVarnethTemplate; }
