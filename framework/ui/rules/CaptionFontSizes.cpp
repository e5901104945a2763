#include "framework/ui/rules/CaptionFontSizes.h"

#include <algorithm>

namespace {

constexpr int kSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                          22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

}  // namespace

std::span<const int> CaptionFontSizes() { return kSizes; }

int CaptionFontSizeIndex(int points) {
  const auto* found = std::find(std::begin(kSizes), std::end(kSizes), points);
  return found == std::end(kSizes) ? -1 : static_cast<int>(found - std::begin(kSizes));
}
