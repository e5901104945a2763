#pragma once
// The caption sizes both Style pages offer in their size list, in points, in list order.

#include <span>

std::span<const int> CaptionFontSizes();

// The entry of the size list that shows the size; -1 for a size the list does not offer.
int CaptionFontSizeIndex(int points);
