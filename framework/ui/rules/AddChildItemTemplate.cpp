#include "framework/ui/rules/AddChildItemTemplate.h"

#include <string_view>

#include "framework/ui/rules/MenuItemLinkKinds.h"

namespace {

constexpr std::u16string_view kLinkKinds[] = {MenuItemLink::kKindNames[0], MenuItemLink::kKindNames[1],
                                              MenuItemLink::kKindNames[2], MenuItemLink::kKindNames[3]};
constexpr std::u16string_view kTargetKinds[] = {MenuItemLink::kTargetKindNames[0], MenuItemLink::kTargetKindNames[1],
                                                MenuItemLink::kTargetKindNames[2]};
constexpr std::u16string_view kTargetNames[] = {MenuItemLink::kTargetNames[0], MenuItemLink::kTargetNames[1],
                                                MenuItemLink::kTargetNames[2], MenuItemLink::kTargetNames[3]};

constexpr CControlTemplate kAddChildItemControls[] = {
    {CControlKind::kGroupBox, u"General", IDC_STATIC, 7, 4, 286, 50},
    {CControlKind::kLabel, u"Te&xt:", IDC_STATIC, 15, 18, 42, 8},
    {CControlKind::kEdit, u"", IDC_ITEM_TEXT, 60, 16, 225, 14},
    {CControlKind::kLabel, u"&Icon:", IDC_STATIC, 15, 36, 42, 8},
    {CControlKind::kComboBox, u"", IDC_ITEM_ICON, 60, 34, 225, 150},

    {CControlKind::kGroupBox, u"Link", IDC_STATIC, 7, 58, 286, 76},
    {CControlKind::kLabel, u"&Link To:", IDC_STATIC, 15, 72, 42, 8},
    {CControlKind::kComboBox, u"", IDC_LINK_TYPE, 60, 70, 225, 80, 0, kLinkKinds},
    {CControlKind::kLabel, u"&URL:", IDC_LINK_LABEL, 15, 90, 42, 8},
    {CControlKind::kComboBox, u"", IDC_LINK_URL, 60, 88, 225, 120, kControlEditable},
    {CControlKind::kEdit, u"", IDC_LINK_PAGE, 60, 88, 225, 14, kControlReadOnly | kControlHidden, {}, u"Page:"},
    {CControlKind::kEdit, u"", IDC_LINK_FILE, 60, 88, 225, 14, 0, {}, u"Filename:"},
    {CControlKind::kPushButton, u"&Select...", IDC_SELECT_PAGE, 60, 110, 60, 14, kControlHidden},
    {CControlKind::kPushButton, u"&Browse...", IDC_BROWSE_FILE, 60, 110, 60, 14, kControlHidden},
    {CControlKind::kLabel, u"Book&mark:", IDC_STATIC, 130, 113, 44, 8},
    {CControlKind::kComboBox, u"", IDC_BOOKMARK, 176, 110, 109, 100, kControlSorted},

    {CControlKind::kGroupBox, u"Target Window or Frame", IDC_STATIC, 7, 138, 286, 50},
    {CControlKind::kLabel, u"&Target:", IDC_STATIC, 15, 152, 42, 8},
    {CControlKind::kComboBox, u"", IDC_TARGET_TYPE, 60, 150, 225, 60, 0, kTargetKinds},
    {CControlKind::kLabel, u"&Value:", IDC_STATIC, 15, 170, 42, 8},
    {CControlKind::kComboBox, u"", IDC_TARGET_NAME, 60, 168, 225, 80, kControlEditable, kTargetNames},

    {CControlKind::kPushButton, u"OK", IDOK, 187, 192, 50, 14, kControlDefault},
    {CControlKind::kPushButton, u"Cancel", IDCANCEL, 243, 192, 50, 14},
};

constexpr CDialogTemplate kAddChildItemTemplate(u"Add Menu Item", 300, 210, 0, kAddChildItemControls);

}  // namespace

const CDialogTemplate& AddChildItemTemplate() { return kAddChildItemTemplate; }
