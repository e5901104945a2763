/*
 * Checks tree icon sizes: 16 at exactly 96 dpi, 32 at 192 and 288, 24 at the other densities
 * tried, even 72.
 */
#include "framework/ui/rules/TreeIconSize.h"

#include <gtest/gtest.h>

TEST(TreeIconSizeTest, SizesTreeIconsByTheScreensDensity) {
  struct Case {
    int dpi;
    int size;
  };
  for (const Case& c : {Case{96, 16}, Case{72, 24}, Case{95, 24}, Case{97, 24}, Case{120, 24}, Case{144, 24},
                        Case{191, 24}, Case{192, 32}, Case{288, 32}}) {
    EXPECT_EQ(TreeIconSizeForDpi(c.dpi), c.size) << c.dpi;
  }
}
