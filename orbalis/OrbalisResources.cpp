/*
 * Spells the toolbar picture as rows of characters and lists it under its resource number, in
 * constexpr tables that outlive any span handed out.
 */
#include "orbalis/OrbalisResources.h"

#include <string_view>

#include "extension/ToolbarPalette.h"

namespace orbalis {

namespace {

// The array bound fixes the number of rows, not their length: each needs kToolbarPictureSide
// characters.
constexpr std::string_view kToolbarRows[kToolbarPictureSide] = {
    "................", ".....######.....", "...##########...", "..############..",
    "..##========##..", ".###========###.", ".##############.", ".###========###.",
    ".###========###.", ".##############.", ".###========###.", "..##========##..",
    "..############..", "...##########...", ".....######.....", "................",
};

constexpr CPictureResource kToolbarPicture{kToolbarPictureSide, kToolbarPictureSide, kToolbarRows, kToolbarPalette};

constexpr CResourceEntry kResources[] = {
    {kToolbarBitmapResource, &kToolbarPicture},
};

}  // namespace

std::span<const CResourceEntry> GetResources() { return kResources; }

}  // namespace orbalis
