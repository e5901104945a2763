/*
 * Checks the order in which a reader meets the popup's elements, and the name given to each. The
 * two lookups, place to element and element to place, must undo each other for every combination
 * of boxes. The names come from the colour table for cells and from the supplied captions for
 * boxes.
 */
#include "framework/ui/rules/ColorPopupReadingOrder.h"

#include <gtest/gtest.h>

#include "framework/ui/rules/ColorPopupElementName.h"
#include "framework/ui/rules/ColorPopupTable.h"

namespace {

// One combination of boxes with the results it implies: 140 cells plus one place for each box
// present.
struct BoxesCase {
  const char* popup;
  ColorPopupBoxes boxes;
  int count;
  int first;  // the element read first
  int last;   // and last
};

TEST(ColorPopupReadingOrderTest, ReadsTheBoxesTheyHaveAroundTheCellsAndFindsEachElementsPlaceAgain) {
  const BoxesCase cases[] = {
      {"both boxes", {true, true}, 142, kColorPopupDefaultBox, kColorPopupCustomBox},
      {"automatic box only", {true, false}, 141, kColorPopupDefaultBox, 139},
      {"colour dialog box only", {false, true}, 141, 0, kColorPopupCustomBox},
      {"no box", {false, false}, 140, 0, 139},
  };
  for (const BoxesCase& c : cases) {
    SCOPED_TRACE(c.popup);
    // Fatal on a mismatch, since the count bounds the places walked below.
    ASSERT_EQ(ColorPopupElementCount(c.boxes), c.count);
    EXPECT_EQ(ColorPopupElementAtPlace(0, c.boxes), c.first);
    EXPECT_EQ(ColorPopupElementAtPlace(c.count - 1, c.boxes), c.last);
    EXPECT_EQ(ColorPopupElementAtPlace(-1, c.boxes), kColorPopupNoElement);
    EXPECT_EQ(ColorPopupElementAtPlace(c.count, c.boxes), kColorPopupNoElement);
    // The cells keep the grid's order between the boxes.
    const int firstCell = c.boxes.hasDefault ? 1 : 0;
    // Walks all places and maps each element back. With the automatic box at place 0 the cells
    // shift by one, so place 15 holds cell 14.
    for (int place = 0; place < c.count; ++place) {
      const int element = ColorPopupElementAtPlace(place, c.boxes);
      EXPECT_EQ(ColorPopupPlaceOfElement(element, c.boxes), place) << "place " << place;
      // Box indexes are negative, so only cells enter this comparison.
      if (element >= 0) {
        EXPECT_EQ(element, place - firstCell);
      }
    }
    EXPECT_EQ(ColorPopupPlaceOfElement(kColorPopupDefaultBox, c.boxes), c.boxes.hasDefault ? 0 : -1);
    EXPECT_EQ(ColorPopupPlaceOfElement(kColorPopupCustomBox, c.boxes), c.boxes.hasCustom ? c.count - 1 : -1);
    EXPECT_EQ(ColorPopupPlaceOfElement(kColorPopupNoElement, c.boxes), -1);
    // The colour count is one past the last cell, the first index that names no cell.
    EXPECT_EQ(ColorPopupPlaceOfElement(kColorPopupColorCount, c.boxes), -1);
  }
}

TEST(ColorPopupReadingOrderTest, NamesACellByItsColourAndABoxByItsCaption) {
  const ColorPopupBoxTexts texts{u"Automatic", u"More Colors..."};
  EXPECT_EQ(ColorPopupElementName(0, texts), CString(u"Black"));
  EXPECT_EQ(ColorPopupElementName(139, texts), CString(ColorPopupTable()[139].name));
  EXPECT_EQ(ColorPopupElementName(kColorPopupDefaultBox, texts), CString(u"Automatic"));
  EXPECT_EQ(ColorPopupElementName(kColorPopupCustomBox, texts), CString(u"More Colors..."));
  EXPECT_TRUE(ColorPopupElementName(kColorPopupNoElement, texts).IsEmpty());
  EXPECT_TRUE(ColorPopupElementName(kColorPopupColorCount, texts).IsEmpty());
}

}  // namespace
