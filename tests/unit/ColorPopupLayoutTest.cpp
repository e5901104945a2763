/*
 * Checks the colour popup's sizes and positions without a window: first how cells and margins
 * scale, then where the grid and the optional boxes go, which element lies under a point, and how
 * the window is shifted to stay on the screen. Cell, box and hit-test coordinates count from the
 * window's own corner, while the window rectangle is in the coordinates of the opening point. The
 * grid has 14 columns and 10 rows, and right and bottom edges are exclusive throughout.
 */
#include "framework/ui/rules/ColorPopupLayout.h"

#include <gtest/gtest.h>

#include "framework/ui/rules/ColorPopupMetrics.h"
#include "tests/unit/RectPrinter.h"

namespace {

constexpr int kEdge = 2;
const ColorPopupMetrics kMetrics96{18, 2, 2};
// Box texts 60 and 80 pixels wide, 13 high: boxes of 13 + 4 + 2 + 4 = 23.
const ColorPopupTextSizes kTexts{SIZE{60, 13}, SIZE{80, 13}};
const POINT kAt{100, 50};

}  // namespace

TEST(ColorPopupMetricsTest, ScalesCellsAndMarginsByTheScreenDensity) {
  struct Case {
    ColorPopupScaling scaling;
    int dpi;
    int edge;
    int cell;
    int margin;
  };
  // Scaled sizes are rounded by adding a half and cutting off: at 144 dpi a cell is 18 × 1.5 + 0.5
  // = 27.5, so 27, and a margin is 3.5, so 3. At 105 dpi the factor is still under 1.1 and nothing
  // is scaled.
  const Case cases[] = {
      {ColorPopupScaling::ByScreenDensity, 96, kEdge, 18, 2},
      {ColorPopupScaling::ByScreenDensity, 100, kEdge, 18, 2},  // less than a tenth above 96
      {ColorPopupScaling::ByScreenDensity, 105, kEdge, 18, 2},
      {ColorPopupScaling::ByScreenDensity, 72, kEdge, 18, 2},  // never smaller
      {ColorPopupScaling::ByScreenDensity, 120, kEdge, 23, 3},
      {ColorPopupScaling::ByScreenDensity, 144, kEdge, 27, 3},
      {ColorPopupScaling::ByScreenDensity, 192, kEdge, 36, 4},
      {ColorPopupScaling::None, 120, kEdge, 18, 2},
      {ColorPopupScaling::None, 192, kEdge, 18, 2},
      // Margins too wide for a swatch of 5: the cell grows to hold one.
      {ColorPopupScaling::ByScreenDensity, 96, 5, 18, 5},
      {ColorPopupScaling::ByScreenDensity, 96, 6, 19, 6},
      {ColorPopupScaling::None, 192, 7, 21, 7},
      {ColorPopupScaling::ByScreenDensity, 192, 6, 38, 12},
  };
  for (const Case& c : cases) {
    const ColorPopupMetrics metrics = ColorPopupMetricsFor(c.scaling, c.dpi, c.edge);
    EXPECT_EQ(metrics.cellSize, c.cell) << c.dpi << " dpi, edge " << c.edge;
    EXPECT_EQ(metrics.margin, c.margin) << c.dpi << " dpi, edge " << c.edge;
  }
  // 2 × 1.25 + 0.5 is exactly 3.
  EXPECT_EQ(ScaleColorPopupSize(2, 120), 3);
  EXPECT_EQ(ScaleColorPopupSize(18, 110), 21);  // 1.1458 × 18 + 0.5 = 21.1
}

TEST(ColorPopupLayoutTest, WithoutBoxesTheWindowIsTheGridAndItsMargin) {
  const ColorPopupLayout layout(kAt, kMetrics96, ColorPopupBoxes{}, kTexts);
  // 14 cells of 18 and two margins of 2 make 256; 10 rows make 180 + 4 = 184.
  EXPECT_EQ(layout.WindowRect(), (RECT{100, 50, 100 + 256, 50 + 184}));
  EXPECT_EQ(layout.DefaultBox(), RECT{});
  EXPECT_EQ(layout.CustomBox(), RECT{});
  EXPECT_EQ(layout.CellRect(0), (RECT{2, 2, 20, 20}));
  // The last cell of the first row starts at 2 + 13 × 18 = 236; index 14 wraps to the next row.
  EXPECT_EQ(layout.CellRect(13), (RECT{236, 2, 254, 20}));
  EXPECT_EQ(layout.CellRect(14), (RECT{2, 20, 20, 38}));
  // 139 is row 9, column 13, so its top is 2 + 9 × 18 = 164.
  EXPECT_EQ(layout.CellRect(139), (RECT{236, 164, 254, 182}));
}

TEST(ColorPopupLayoutTest, PlacesTheAutomaticBoxAboveTheGridAndTheCustomBoxBelowIt) {
  const ColorPopupLayout layout(kAt, kMetrics96, ColorPopupBoxes{true, true}, kTexts);
  // The box spans the full width of the grid, from margin to margin, because both texts are
  // narrower than that.
  EXPECT_EQ(layout.DefaultBox(), (RECT{2, 2, 254, 27}));
  // 184 for the grid, 4 + 25 for each box.
  EXPECT_EQ(layout.CustomBox(), (RECT{2, 213, 254, 238}));
  EXPECT_EQ(layout.WindowRect(), (RECT{100, 50, 356, 50 + 242}));
  // The grid moves down by the automatic box's height and a margin.
  EXPECT_EQ(layout.CellRect(0), (RECT{2, 29, 20, 47}));
  EXPECT_EQ(layout.CellRect(139), (RECT{236, 191, 254, 209}));
  EXPECT_EQ(layout.ElementRect(kColorPopupDefaultBox), layout.DefaultBox());
  EXPECT_EQ(layout.ElementRect(kColorPopupCustomBox), layout.CustomBox());
  // An element that is not there answers an empty rectangle rather than failing.
  EXPECT_EQ(layout.ElementRect(kColorPopupNoElement), RECT{});
}

TEST(ColorPopupLayoutTest, TheCustomBoxAloneFollowsTheGridAndAWideTextWidensTheWindow) {
  const ColorPopupLayout custom(kAt, kMetrics96, ColorPopupBoxes{false, true}, kTexts);
  // With no automatic box the grid stays at the top, and the custom box starts right at the grid's
  // full height of 184.
  EXPECT_EQ(custom.CustomBox(), (RECT{2, 184, 254, 209}));
  EXPECT_EQ(custom.WindowRect(), (RECT{100, 50, 356, 50 + 213}));
  EXPECT_EQ(custom.CellRect(0), (RECT{2, 2, 20, 20}));

  const ColorPopupTextSizes wide{SIZE{60, 13}, SIZE{300, 15}};
  const ColorPopupLayout widened(kAt, kMetrics96, ColorPopupBoxes{true, true}, wide);
  // The 300 pixels of text exceed the grid's 252, so the window becomes 300 plus two margins of 2.
  EXPECT_EQ(widened.WindowRect().right - widened.WindowRect().left, 304);
  // Both boxes take the larger width and height of the two texts, so the automatic box grows
  // although its own text is small.
  EXPECT_EQ(widened.DefaultBox(), (RECT{2, 2, 302, 29}));  // 15 + 4 + 2 + 4 = 25 high
  EXPECT_EQ(widened.CustomBox().right, 302);
}

TEST(ColorPopupLayoutTest, FindsTheElementUnderThePointAndNothingBetweenOrBeyond) {
  const ColorPopupLayout layout(kAt, kMetrics96, ColorPopupBoxes{true, true}, kTexts);
  struct Case {
    POINT point;
    int element;
  };
  // Cell 0 covers 2 to 19 across and 29 to 46 down, so (19, 46) is its last pixel and (20, 29)
  // already belongs to cell 1.
  const Case cases[] = {
      {{2, 29}, 0},
      {{19, 46}, 0},
      {{20, 29}, 1},
      {{253, 29}, 13},
      {{2, 47}, 14},
      {{245, 200}, 139},
      {{10, 10}, kColorPopupDefaultBox},
      {{10, 220}, kColorPopupCustomBox},
      {{1, 40}, kColorPopupNoElement},
      {{254, 40}, kColorPopupNoElement},  // the side margins
      {{10, 28}, kColorPopupNoElement},
      {{10, 210}, kColorPopupNoElement},  // between grid and boxes
      {{-5, -5}, kColorPopupNoElement},
      {{400, 100}, kColorPopupNoElement},
      {{10, 500}, kColorPopupNoElement},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layout.ElementAt(c.point), c.element) << c.point;
  }
}

TEST(ColorPopupLayoutTest, StaysOnTheScreenAndOpensAboveThePickerWhenThereIsNoRoomBelow) {
  const RECT screen{0, 0, 800, 600};
  const int pickerHeight = 20;
  struct Case {
    const char* where;
    POINT at;
    RECT window;
  };
  // The opening point is the picker's lower edge. Past the right edge the window moves left until
  // it fits, 800 - 256 = 544; past the bottom it flips, so that its lower edge is at 500 - 20 =
  // 480.
  const Case cases[] = {
      {"room enough", {100, 50}, {100, 50, 356, 234}},
      {"past the right edge", {700, 50}, {544, 50, 800, 234}},
      {"left of the screen", {-30, 50}, {0, 50, 256, 234}},
      {"past the bottom", {100, 500}, {100, 296, 356, 480}},  // 184 + 20 higher: above the picker
      {"in the corner", {750, 590}, {544, 386, 800, 570}},
  };
  for (const Case& c : cases) {
    // KeepOnScreen changes the layout, so each case needs a new one.
    ColorPopupLayout layout(c.at, kMetrics96, ColorPopupBoxes{}, kTexts);
    layout.KeepOnScreen(screen, pickerHeight);
    EXPECT_EQ(layout.WindowRect(), c.window) << c.where;
  }
}
