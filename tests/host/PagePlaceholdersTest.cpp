// The host's values for the placeholders of the plug-ins' texts, and the left edge that keeps
// each box of a page inside a narrow viewport.

#include <gtest/gtest.h>

#include "host/publish/PagePlaceholders.h"

namespace {

TEST(PagePlaceholdersTest, ReplacesEachPlaceholderAndTheLeftEdgeAsALength) {
  const PlaceholderValues values = PlaceholdersOf(u"side", RECT{20, 30, 68, 78}, 1064);
  EXPECT_EQ(ReplacePlaceholders(u"#$ID$ { left: $LEFT$px; top: $TOP$px; } /* $LEFT$ $TOP$ $ID $X$ $ */", values),
            CString(u"#side { left: min(20px, calc((100vw - 48px) * 5 / 254)); top: 30px; } /* 20 30 $ID $X$ $ */"));
  // A length measured from the box's left edge takes the same edge.
  EXPECT_EQ(ReplacePlaceholders(u"max-width: calc(100vw - $LEFT$px - 20px);", values),
            CString(u"max-width: calc(100vw - min(20px, calc((100vw - 48px) * 5 / 254)) - 20px);"));
}

// At the page's width or more every box is where it was placed; below it the room left of each
// box shrinks by the same factor: the right-most box ends at the viewport's right edge, the
// others keep their order, and a box at the left edge stays there.
TEST(PagePlaceholdersTest, KeepsEveryBoxInsideAViewportNarrowerThanThePage) {
  const struct {
    RECT box;
    int pageWidth;
    const char16_t* left;
  } cases[] = {
      {{1000, 20, 1064, 420}, 1064, u"min(1000px, calc(100vw - 64px))"},
      {{760, 20, 816, 340}, 1064, u"min(760px, calc((100vw - 56px) * 95 / 126))"},
      {{20, 20, 68, 68}, 1064, u"min(20px, calc((100vw - 48px) * 5 / 254))"},
      {{0, 0, 64, 64}, 1064, u"0px"},
      {{0, 0, 64, 64}, 64, u"0px"},
      {{240, 84, 296, 404}, 296, u"min(240px, calc(100vw - 56px))"},
      {{2147483000, 0, 2147483647, 9}, 2147483647, u"min(2147483000px, calc(100vw - 647px))"},
  };
  for (const auto& c : cases) EXPECT_EQ(BoxLeftLength(c.box, c.pageWidth), CString(c.left)) << c.box.left;
}

}  // namespace
