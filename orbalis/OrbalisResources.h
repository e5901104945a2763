#pragma once
// The resources of the Orbalis plug-in, by number.

#include <span>

#include "extension/ResourceChain.h"

namespace orbalis {

// The toolbar picture: a round button showing three horizontal bars.
inline constexpr UINT kToolbarBitmapResource = 31385;

std::span<const CResourceEntry> GetResources();

}  // namespace orbalis
