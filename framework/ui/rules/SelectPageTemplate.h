#pragma once
// The Select Page dialog as designed: the site tree above OK and Cancel, and how each of them
// follows the dialog when the user resizes it.

#include <span>

#include "framework/ui/rules/AfxResizeData.h"
#include "framework/ui/rules/CDialogTemplate.h"

// The tree of the site's folders and pages.
inline constexpr int IDC_SITE_TREE = 1006;

const CDialogTemplate& SelectPageTemplate();
// The tree grows with the dialog; OK and Cancel move with its bottom-right corner.
std::span<const CResizeDeclaration> SelectPageResizeTable();
