#pragma once
// The colours of the toolbar pictures: the host's button face around the picture, the
// menu button in the plug-ins' default background colour and its three bars in white.

#include <array>

#include "extension/CPictureResource.h"

inline constexpr COLORREF kToolbarBackground = RGB(192, 192, 192);
inline constexpr COLORREF kToolbarButton = RGB(0x42, 0x42, 0x42);
inline constexpr COLORREF kToolbarBar = RGB(0xFF, 0xFF, 0xFF);

inline constexpr std::array<CPaletteEntry, 3> kToolbarPalette = {{
    {'.', kToolbarBackground},
    {'#', kToolbarButton},
    {'=', kToolbarBar},
}};

inline constexpr int kToolbarPictureSide = 16;
