#pragma once
// The web-safe families web designers expect in a font list, each with the families that
// stand in for it with its very metrics where it is not installed itself.

#include <array>
#include <string_view>

struct WebSafeFamily {
  std::u16string_view name;
  // Metric-compatible families; unused places are empty.
  std::array<std::u16string_view, 4> standIns;
};

extern const std::array<WebSafeFamily, 11> WebSafeFamilies;
