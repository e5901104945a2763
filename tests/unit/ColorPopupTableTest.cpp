/*
 * Checks the table behind the colour popup and the rules that turn a colour into a popup element
 * and back. The table tests read cells through NameAt and ColorAt, first against fixed samples,
 * then against Qt's colour keywords, then for duplicates. The selection tests rely on that
 * uniqueness: an opening colour can mark a single cell only while no two cells share a value.
 * Colours are COLORREF values, with blue in the high byte and red in the low one, so Midnight
 * Blue, red 25, green 25, blue 112, is 0x701919.
 */
#include "framework/ui/rules/ColorPopupTable.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <set>
#include <string>

#include "framework/ui/rules/ColorPopupSelection.h"

namespace {

// Converts the UTF-16 name to std::string, which GoogleTest can compare with a literal and print
// in a failure message. The index is not checked, so it must lie within the table.
std::string NameAt(int index) {
  return QString::fromUtf16(ColorPopupTable()[static_cast<std::size_t>(index)].name).toStdString();
}

COLORREF ColorAt(int index) { return ColorPopupTable()[static_cast<std::size_t>(index)].color; }

}  // namespace

TEST(ColorPopupTableTest, HoldsTheNamedColoursRowByRowWithTheirValues) {
  struct Row {
    int index;
    const char* name;
    COLORREF color;
  };
  // The samples include the first cell of each row: the indices 0, 14, 28 and so on up to 126 are
  // 14 apart, so a cell added or dropped shifts the later ones and fails here.
  const Row rows[] = {
      {0, "Black", 0x000000},
      {1, "Midnight Blue", 0x701919},
      {13, "Medium Violet Red", 0x8515C7},
      {14, "Dark Slate Gray", 0x4F4F2F},
      {28, "Dim Gray", 0x696969},
      {40, "Fuchsia", 0xFE00FE},
      {42, "Gray", 0x808080},
      {54, "Magenta", 0xFF00FF},
      {56, "Dark Gray", 0xA9A9A9},
      {70, "Silver", 0xC0C0C0},
      {84, "Light Gray", 0xD3D3D3},
      {98, "Gainsboro", 0xDCDCDC},
      {112, "White Smoke", 0xF5F5F5},
      {123, "Aqua", 0xFEFE00},
      {126, "White", 0xFFFFFF},
      {137, "Cyan", 0xFFFF00},
      {139, "Sea Shell", 0xEEF5FF},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(NameAt(row.index), row.name) << "cell " << row.index;
    EXPECT_EQ(ColorAt(row.index), row.color) << row.name;
  }
  // Ten rows of 14 cells make 140, which agrees with 139 being the last index.
  EXPECT_EQ(kColorPopupRows, 10);
}

// Every other entry is the colour keyword of its name in the style sheets' colour module.
TEST(ColorPopupTableTest, GivesEveryNameItsKeywordColourButFuchsiaAndAquaStayOneShortOfFull) {
  for (int i = 0; i < kColorPopupColorCount; ++i) {
    const QString name = QString::fromUtf16(ColorPopupTable()[static_cast<std::size_t>(i)].name);
    // The keyword is the name in lower case without spaces, so "Midnight Blue" is looked up as
    // "midnightblue".
    const QString keyword = name.toLower().remove(u' ');
    const QColor expected(keyword);
    // An unknown keyword gives an invalid QColor whose components would still compare as a colour,
    // so the test stops here.
    ASSERT_TRUE(expected.isValid()) << keyword.toStdString();
    const COLORREF keywordColor = RGB(static_cast<unsigned>(expected.red()), static_cast<unsigned>(expected.green()),
                                      static_cast<unsigned>(expected.blue()));
    // As keywords, fuchsia equals magenta and aqua equals cyan. The table holds 0xFE00FE and
    // 0xFEFE00 for the two instead, which keeps them distinct from Magenta (0xFF00FF) and Cyan
    // (0xFFFF00).
    if (name == u"Fuchsia" || name == u"Aqua") {
      EXPECT_NE(ColorAt(i), keywordColor) << name.toStdString();
    } else {
      EXPECT_EQ(ColorAt(i), keywordColor) << name.toStdString();
    }
  }
}

TEST(ColorPopupTableTest, NoTwoCellsShareAColourOrAName) {
  std::set<COLORREF> colors;
  std::set<std::string> names;
  for (int i = 0; i < kColorPopupColorCount; ++i) {
    // insert reports false in second when the value is already present, so the message names the
    // later cell of a clashing pair.
    EXPECT_TRUE(colors.insert(ColorAt(i)).second) << NameAt(i);
    EXPECT_TRUE(names.insert(NameAt(i)).second) << NameAt(i);
  }
}

TEST(ColorPopupSelectionTest, MarksTheCellOfTheOpeningColourOrTheBoxThatStandsForIt) {
  struct Case {
    COLORREF initial;
    ColorPopupBoxes boxes;
    int chosen;
  };
  // The first flag stands for the automatic box, the second for the custom one.
  const ColorPopupBoxes both{true, true};
  const ColorPopupBoxes customOnly{false, true};
  const ColorPopupBoxes none{false, false};
  const Case cases[] = {
      {0x4F4F2F, customOnly, 14},                    // Dark Slate Gray
      {0xFF00FF, customOnly, 54},                    // Magenta, never Fuchsia (40)
      {0xFE00FE, customOnly, 40},                    // Fuchsia
      {0x000000, both, 0},                           // the first cell
      {0xEEF5FF, none, 139},                         // the last cell
      {0x123456, customOnly, kColorPopupCustomBox},  // a colour from the colour dialog
      {0x123456, none, kColorPopupNoElement},
      {CLR_DEFAULT, both, kColorPopupDefaultBox},
      {CLR_DEFAULT, customOnly, kColorPopupCustomBox},  // automatic without its box
      {CLR_DEFAULT, none, kColorPopupNoElement},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChosenColorPopupIndex(c.initial, c.boxes), c.chosen) << std::hex << c.initial;
  }
}

TEST(ColorPopupSelectionTest, ReportsTheHoveredColourAndMakesCellsAndTheAutomaticBoxTheChoice) {
  const COLORREF initial = 0x123456;
  const ColorPopupHoverReport cell = ReportOfColorPopupHover(14, initial);
  // The suffix keeps the literal unsigned like COLORREF, so the comparison does not mix
  // signedness.
  EXPECT_EQ(cell.color, 0x4F4F2Fu);
  EXPECT_TRUE(cell.becomesChosen);
  const ColorPopupHoverReport automatic = ReportOfColorPopupHover(kColorPopupDefaultBox, initial);
  EXPECT_EQ(automatic.color, CLR_DEFAULT);
  EXPECT_TRUE(automatic.becomesChosen);
  const ColorPopupHoverReport custom = ReportOfColorPopupHover(kColorPopupCustomBox, initial);
  // Hovering the custom box names no new colour: the opening colour is reported again and the
  // choice stays where it was.
  EXPECT_EQ(custom.color, initial);
  EXPECT_FALSE(custom.becomesChosen);
}
