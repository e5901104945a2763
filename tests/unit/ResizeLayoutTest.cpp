/*
 * Checks how CResizeLayout turns a new client size into control rectangles, without any window. A
 * test calls Reset with the opening size, adds a grip or a declared table whose lookup supplies
 * the initial rectangles, and then asks Layout for the placement at another size. Growth is
 * measured against the opening size and the initial rectangles; the current rectangles passed to
 * Layout supply the edges that no flag names and show whether neighbours in a group overlap. The
 * first tests use the Select Page dialog's own table, the later ones small tables made for a
 * single rule.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "framework/ui/rules/CResizeLayout.h"
#include "framework/ui/rules/DialogUnitRect.h"
#include "framework/ui/rules/SelectPageTemplate.h"

// Failures show rectangles as their edges.
void PrintTo(const RECT& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

// Base units of an 8-point dialog font (average width 6, height 13 pixels).
constexpr int kBaseWidth = 6;
// Dialog units are quarters of the base width across and eighths of the base height down, so 4 x 8
// units make 6 x 13 pixels.
constexpr int kBaseHeight = 13;
// The grip of a classic frame: 17 x 17 pixels in the bottom-right corner.
constexpr int kGripSide = 17;

RECT Rect(LONG left, LONG top, LONG right, LONG bottom) { return RECT{left, top, right, bottom}; }
RECT Offset(RECT rect, LONG dx, LONG dy) {
  return Rect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}
// Left and top stay put, as for a control that sizes; Offset above is its counterpart for one that
// moves.
RECT Grown(RECT rect, LONG dx, LONG dy) { return Rect(rect.left, rect.top, rect.right + dx, rect.bottom + dy); }

// Stands in for the current rectangles of a dialog that has just opened, in the order of the
// layout's entries, which Layout's input and result share.
std::vector<RECT> InitialRects(const CResizeLayout& layout) {
  std::vector<RECT> rects;
  for (const AfxResizeData& entry : layout.Entries()) rects.push_back(entry.initial);
  return rects;
}

// The Select Page dialog as InitResize sets it up: the grip first, then the declared table.
struct SelectPageLayout {
  SelectPageLayout() {
    const CDialogTemplate& dialog = SelectPageTemplate();
    client = SIZE{DialogUnitsToPixelsX(dialog.width, kBaseWidth), DialogUnitsToPixelsY(dialog.height, kBaseHeight)};
    for (const CControlTemplate& control : dialog.controls) {
      // Keyed by id, so of several controls with the same id the last one is kept.
      rects[control.id] =
          DialogUnitsToPixels(control.x, control.y, control.width, control.height, kBaseWidth, kBaseHeight);
    }
    grip = Rect(client.cx - kGripSide, client.cy - kGripSide, client.cx, client.cy);
    // Reset comes first because it sets the size that growth is measured from. The grip is added
    // before the table and so becomes entry 0, which the tests below rely on when they index the
    // entries.
    layout.Reset(client);
    layout.AddGrip(grip);
    layout.SetMinimumTrackSize(client);
    layout.AddDeclared(SelectPageResizeTable(), [this](int id) -> std::optional<RECT> {
      // An empty result reports that the dialog has no such control, and the layout then leaves
      // that line of the table out.
      const auto found = rects.find(id);
      if (found == rects.end()) return std::nullopt;
      return found->second;
    });
  }

  SIZE client{};
  RECT grip{};
  std::map<int, RECT> rects;
  CResizeLayout layout;
};

}  // namespace

TEST(ResizeLayoutTest, SelectPageEnlargedBy100By50GrowsTheTreeAndMovesTheButtonsAndTheGrip) {
  const SelectPageLayout dialog;
  const std::vector<AfxResizeData>& entries = dialog.layout.Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].id, kSizeGripId);
  EXPECT_EQ(entries[0].flags, 0x401Cu);
  EXPECT_EQ(entries[1].id, IDC_SITE_TREE);
  EXPECT_EQ(entries[2].id, IDOK);
  EXPECT_EQ(entries[3].id, IDCANCEL);

  const std::vector<RECT> placed =
      dialog.layout.Layout(SIZE{dialog.client.cx + 100, dialog.client.cy + 50}, InitialRects(dialog.layout));
  ASSERT_EQ(placed.size(), 4u);
  // The grip keeps its 17 x 17 pixels and sits in the new bottom-right corner.
  EXPECT_EQ(placed[0], Rect(dialog.client.cx + 100 - kGripSide, dialog.client.cy + 50 - kGripSide,
                            dialog.client.cx + 100, dialog.client.cy + 50));
  EXPECT_EQ(placed[1], Grown(dialog.rects.at(IDC_SITE_TREE), 100, 50));
  EXPECT_EQ(placed[2], Offset(dialog.rects.at(IDOK), 100, 50));
  EXPECT_EQ(placed[3], Offset(dialog.rects.at(IDCANCEL), 100, 50));
}

TEST(ResizeLayoutTest, EverySizeIsComputedFromTheInitialRectanglesSoRestoringGivesThemBack) {
  const SelectPageLayout dialog;
  // Maximised to a large screen, then restored: nothing drifts.
  const std::vector<RECT> maximised = dialog.layout.Layout(SIZE{1920, 1080}, InitialRects(dialog.layout));
  EXPECT_EQ(maximised[1], Grown(dialog.rects.at(IDC_SITE_TREE), 1920 - dialog.client.cx, 1080 - dialog.client.cy));
  // The maximised rectangles go in as the current ones, yet the initial ones must come out. Had
  // the change been added to the current rectangles instead, rounding could build up from one
  // resize to the next.
  EXPECT_EQ(dialog.layout.Layout(dialog.client, maximised), InitialRects(dialog.layout));
  EXPECT_EQ(dialog.layout.MinimumTrackSize().cx, dialog.client.cx);
  EXPECT_EQ(dialog.layout.MinimumTrackSize().cy, dialog.client.cy);
}

TEST(ResizeLayoutTest, MaximisingHidesTheGripRestoringShowsItAndMinimisingLeavesTheLayout) {
  // The second flag tells whether the controls are to be placed again. An empty showGrip means
  // that the grip's visibility is left alone, as opposed to false, which hides it.
  struct Case {
    bool grip;
    CSizeType type;
    bool layout;
    std::optional<bool> showGrip;
  };
  const Case cases[] = {
      {true, CSizeType::kMaximized, true, false}, {true, CSizeType::kRestored, true, true},
      {true, CSizeType::kMinimized, false, {}},   {false, CSizeType::kMaximized, true, {}},
      {false, CSizeType::kRestored, true, {}},    {false, CSizeType::kMinimized, false, {}},
  };
  for (const Case& c : cases) {
    CResizeLayout layout;
    layout.Reset(SIZE{100, 100});
    // The grip is optional: without one, no size type may ask for it to be shown or hidden.
    if (c.grip) layout.AddGrip(Rect(83, 83, 100, 100));
    const CSizeAction action = layout.OnSize(c.type);
    EXPECT_EQ(action.layout, c.layout) << c.grip << " " << static_cast<int>(c.type);
    EXPECT_EQ(action.showGrip, c.showGrip) << c.grip << " " << static_cast<int>(c.type);
  }
}

TEST(ResizeLayoutTest, TheTableSkipsMissingControlsAndCountsEachGroupInItsFirstEntry) {
  // Controls 10, 11 and 12 exist; 13 is missing here too, but its line comes after the end marker
  // {-1, 0} anyway.
  const std::map<int, RECT> controls = {{10, Rect(0, 0, 10, 10)}, {11, Rect(20, 0, 30, 10)}, {12, Rect(40, 0, 50, 10)}};
  const CResizeDeclaration table[] = {
      {99, kResizeMoveX},  // no such control
      {-1, kResizeBeginGroup}, {99, kResizeSizeX},
      {10, kResizeSizeX},      {11, kResizeSizeX},
      {-1, kResizeEndGroup},   {-1, kResizeBeginGroup},
      {98, kResizeSizeX},      {-1, kResizeEndGroup},  // a group none of whose controls exists
      {-1, kResizeEndGroup},                           // an end without a start
      {12, kResizeMoveY},      {-1, 0},
      {13, kResizeMoveX},  // after the end of the table
  };
  CResizeLayout layout;
  layout.Reset(SIZE{60, 20});
  layout.AddDeclared(table, [&](int id) -> std::optional<RECT> {
    const auto found = controls.find(id);
    if (found == controls.end()) return std::nullopt;
    return found->second;
  });
  const std::vector<AfxResizeData>& entries = layout.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].id, 10);
  // The group was declared with 99 first, but that control is missing, so the start mark and the
  // count pass to 10. The count sits above the low 16 bits and is 2, for 10 and 11, not the 3
  // declared.
  EXPECT_EQ(entries[0].flags, kResizeSizeX | kResizeBeginGroup | (2u << 16));
  EXPECT_EQ(entries[0].GroupCount(), 2);
  EXPECT_EQ(entries[1].flags, kResizeSizeX);
  EXPECT_EQ(entries[2].id, 12);
  // Control 12 carries no trace of the empty group or of the stray end before it.
  EXPECT_EQ(entries[2].flags, kResizeMoveY);
  EXPECT_EQ(entries[2].GroupCount(), 0);
  // Neither a grip nor a minimum size was added after Reset, so both queries must say no.
  EXPECT_FALSE(layout.GripShown());
  EXPECT_FALSE(layout.HasMinimumTrackSize());
}

TEST(ResizeLayoutTest, AControlAloneMovesOrGrowsOnlyAlongTheEdgesItsFlagsName) {
  // A move flag names both edges along its axis, a size flag just the far one. With 7 across,
  // moving gives 10 + 7 = 17 and 30 + 7 = 37, while sizing changes the right edge alone to 37.
  // With 5 down, the edges are 20 + 5 = 25 and 40 + 5 = 45.
  struct Case {
    DWORD flags;
    RECT expected;
  };
  // Initial rectangle (10, 20, 30, 40) in a dialog grown by 7 across and 5 down; the current
  // rectangle (1, 2, 3, 4) stands for every edge the flags do not name.
  const Case cases[] = {
      {0, Rect(1, 2, 3, 4)},
      {kResizeSizeX, Rect(1, 2, 37, 4)},
      {kResizeMoveX, Rect(17, 2, 37, 4)},
      {kResizeSizeY, Rect(1, 2, 3, 45)},
      {kResizeMoveY, Rect(1, 25, 3, 45)},
      {kResizeSizeX | kResizeMoveY, Rect(1, 25, 37, 45)},
      {kResizeMoveX | kResizeSizeY, Rect(17, 2, 37, 45)},
      {kResizeRepaint, Rect(1, 2, 3, 4)},
  };
  for (const Case& c : cases) {
    CResizeLayout layout;
    layout.Reset(SIZE{100, 100});
    const CResizeDeclaration table[] = {{5, c.flags}, {-1, 0}};
    layout.AddDeclared(table, [](int) { return std::optional<RECT>(Rect(10, 20, 30, 40)); });
    // These values are unrelated to the initial rectangle, so an edge taken from the wrong source
    // is seen at once.
    const RECT current[] = {Rect(1, 2, 3, 4)};
    EXPECT_EQ(layout.Layout(SIZE{107, 105}, current).at(0), c.expected) << c.flags;
  }
}

TEST(ResizeLayoutTest, AGroupSharesTheGrowthInProportionAndKeepsTheGapsToTheNextControl) {
  struct Case {
    const char* what;
    std::vector<CResizeDeclaration> members;  // ids 1, 2, ... at the initial rectangles
    std::vector<RECT> initial;
    SIZE client;  // of a dialog that opened 230 x 100
    std::vector<RECT> current;
    std::vector<RECT> expected;
  };
  // Three controls side by side: 10..110, 120..170 and 180..220 across (a group 210 wide).
  const std::vector<RECT> sideBySide = {Rect(10, 5, 110, 25), Rect(120, 5, 170, 25), Rect(180, 5, 220, 25)};
  // A member that only moves keeps its width: in the second case control 2 goes from 120 to 172
  // and stays 50 wide. When shrinking by half, 210 becomes 105: control 1 ends at 10 + 110 * 105 /
  // 210 - 10 = 55, control 2 runs from 65 to 10 + 170 * 105 / 210 - 10 = 85, and control 3 from 95
  // to 115.
  const Case cases[] = {
      // Widened by 100: each edge lands at its share of 310, less the gap to the next control.
      {"side by side, all sizing across",
       {{1, kResizeSizeX}, {2, kResizeSizeX}, {3, kResizeSizeX}},
       sideBySide,
       SIZE{330, 100},
       sideBySide,
       // 1: right 10 + 110 * 310 / 210 (162.4) - gap 10; 2: from 10 + 162 to 10 + 170 * 310 / 210
       // (251.0) - gap 10; 3: from 10 + 251 to 10 + 310.
       {Rect(10, 5, 162, 25), Rect(172, 5, 251, 25), Rect(261, 5, 320, 25)}},
      {"the middle one only moves: no gap is kept beside it",
       {{1, kResizeSizeX}, {2, kResizeMoveX}, {3, kResizeSizeX}},
       sideBySide,
       SIZE{330, 100},
       sideBySide,
       // 1: right 10 + 100 * 310 / 210 (147.6), so the gap grows with the group.
       {Rect(10, 5, 158, 25), Rect(172, 5, 222, 25), Rect(261, 5, 320, 25)}},
      {"overlapping now: the gap is not kept",
       {{1, kResizeSizeX}, {2, kResizeSizeX}},
       {sideBySide[0], sideBySide[1]},
       SIZE{330, 100},
       {Rect(10, 5, 130, 25), sideBySide[1]},
       // Group 10..170 (160 wide) grows to 260: 100 * 260 / 160 is 162.5, 110 * 260 / 160 is 178.75.
       {Rect(10, 5, 173, 25), Rect(189, 5, 270, 25)}},
      {"shrinking by half",
       {{1, kResizeSizeX}, {2, kResizeSizeX}, {3, kResizeSizeX}},
       sideBySide,
       SIZE{125, 100},
       sideBySide,
       {Rect(10, 5, 55, 25), Rect(65, 5, 85, 25), Rect(95, 5, 115, 25)}},
      // A group 4 wide: 1 * 6 / 4 is 1.5 and 1 * 2 / 4 is 0.5, both rounded away from zero.
      {"halves round away from zero when growing",
       {{1, kResizeSizeX}, {2, kResizeMoveX}},
       {Rect(0, 0, 1, 10), Rect(1, 0, 4, 10)},
       SIZE{232, 100},
       {Rect(0, 0, 1, 10), Rect(1, 0, 4, 10)},
       {Rect(0, 0, 2, 10), Rect(2, 0, 5, 10)}},
      {"halves round away from zero when shrinking",
       {{1, kResizeSizeX}, {2, kResizeMoveX}},
       {Rect(0, 0, 1, 10), Rect(1, 0, 4, 10)},
       SIZE{228, 100},
       {Rect(0, 0, 1, 10), Rect(1, 0, 4, 10)},
       {Rect(0, 0, 1, 10), Rect(1, 0, 4, 10)}},
  };
  for (const Case& c : cases) {
    // The members are wrapped in the start and end marks of one group, and {-1, 0} closes the
    // table; a case lists its members alone.
    std::vector<CResizeDeclaration> table = {{-1, kResizeBeginGroup}};
    table.insert(table.end(), c.members.begin(), c.members.end());
    table.push_back({-1, kResizeEndGroup});
    table.push_back({-1, 0});
    CResizeLayout layout;
    // A group takes the dialog's whole change in width: at 330 it gets all 100 extra pixels, so
    // 210 becomes 310, and at 125 it loses 105.
    layout.Reset(SIZE{230, 100});
    layout.AddDeclared(table,
                       [&](int id) { return std::optional<RECT>(c.initial.at(static_cast<std::size_t>(id - 1))); });
    // In most cases the current rectangles equal the initial ones. In the overlapping case control
    // 1 now ends at 130, past the 120 where control 2 starts, and that drops the gap of 10 the two
    // had at first.
    EXPECT_EQ(layout.Layout(c.client, c.current), c.expected) << c.what;
  }
}

TEST(ResizeLayoutTest, AGroupStackedDownKeepsItsGapsAndFollowsTheHeight) {
  // Two lists above each other, 10..60 and 70..100 down, in a 100 x 110 dialog made 60 taller.
  const std::vector<RECT> initial = {Rect(5, 10, 95, 60), Rect(5, 70, 95, 100)};
  // Both controls size down, but just the second also sizes across, which shows that the two axes
  // are handled apart within one group.
  const CResizeDeclaration table[] = {
      {-1, kResizeBeginGroup}, {1, kResizeSizeY}, {2, kResizeSizeY | kResizeSizeX}, {-1, kResizeEndGroup}, {-1, 0}};
  CResizeLayout layout;
  layout.Reset(SIZE{100, 110});
  layout.AddDeclared(table, [&](int id) { return std::optional<RECT>(initial.at(static_cast<std::size_t>(id - 1))); });
  // Group 10..100 (90 high) becomes 150 high: 1 ends at 10 + 60 * 150 / 90 (100) - gap 10;
  // 2 starts at 10 + 100 and also grows across by the 20 the dialog widened, within its group.
  const std::vector<RECT> placed = layout.Layout(SIZE{120, 170}, initial);
  // Without a flag for the width the right edge stays at 95, although the dialog became 20 wider.
  EXPECT_EQ(placed.at(0), Rect(5, 10, 95, 100));
  // The bottom is the group's new end, 10 + 150 = 160, and the right edge is 95 + 20 = 115. The
  // gap of 10 below the first list is kept, as that list ends at 100 and this one starts at 110.
  EXPECT_EQ(placed.at(1), Rect(5, 110, 115, 160));
}
