/*
 * Keeps the dialog's layout and resize rules as constant tables, handed out without copying.
 */
#include "framework/ui/rules/SelectPageTemplate.h"

namespace {

// Margins are 7 units: Cancel ends at 243 + 50 = 293 of 300 across.
constexpr CControlTemplate kSelectPageControls[] = {
    {CControlKind::kTreeView, u"", IDC_SITE_TREE, 7, 7, 286, 218, 0, {}, u"Pages"},
    {CControlKind::kPushButton, u"OK", IDOK, 189, 233, 50, 14, kControlDefault},
    {CControlKind::kPushButton, u"Cancel", IDCANCEL, 243, 233, 50, 14},
};

constexpr CDialogTemplate kSelectPageTemplate(u"Select Page", 300, 254, WS_THICKFRAME, kSelectPageControls);

// The span handed out includes the last row, whose -1 matches no control above.
constexpr CResizeDeclaration kSelectPageResizeTable[] = {
    {IDC_SITE_TREE, kResizeSizeX | kResizeSizeY},
    {IDOK, kResizeMoveX | kResizeMoveY},
    {IDCANCEL, kResizeMoveX | kResizeMoveY},
    {-1, 0},
};

}  // namespace

const CDialogTemplate& SelectPageTemplate() { return kSelectPageTemplate; }

std::span<const CResizeDeclaration> SelectPageResizeTable() { return kSelectPageResizeTable; }
