#pragma once
// The resources of the Varneth plug-in, by number.

#include <span>

#include "extension/ResourceChain.h"

namespace varneth {

// The toolbar picture: a square button showing three horizontal bars.
inline constexpr UINT kToolbarBitmapResource = 31247;

std::span<const CResourceEntry> GetResources();

}  // namespace varneth
