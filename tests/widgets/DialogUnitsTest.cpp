/*
 * Checks the conversion of dialog units to pixels with fixed base units, and the measuring of
 * those units from a font.
 */
#include <gtest/gtest.h>

#include <QFont>

#include "framework/ui/CDialogUnits.h"

TEST(DialogUnitsTest, ConvertsByAQuarterOfTheWidthAndAnEighthOfTheHeightRoundingHalvesAway) {
  const CDialogUnits units(6, 13);
  EXPECT_EQ(units.ToPixelsX(350), 525);
  EXPECT_EQ(units.ToPixelsY(258), 419);  // 419.25
  EXPECT_EQ(units.ToPixelsX(1), 2);      // 1.5 rounds away from zero
  EXPECT_EQ(units.ToPixelsY(4), 7);      // 6.5
  // Left is 7 * 6 / 4 = 10.5, rounded to 11, and top is 7 * 13 / 8 = 11.375, rounded to 11.
  // QRect's second corner is inclusive, so the size is 75 x 23.
  EXPECT_EQ(units.ToPixels(7, 7, 50, 14), QRect(QPoint(11, 11), QPoint(85, 33)));
}

TEST(DialogUnitsTest, MeasuresTheDialogFontAtEightPoints) {
  const QFont font = CDialogUnits::DialogFont();
  EXPECT_EQ(font.pointSize(), 8);
  const CDialogUnits units = CDialogUnits::OfDialogFont();
  EXPECT_GT(units.BaseWidth(), 2);
  EXPECT_GT(units.BaseHeight(), units.BaseWidth());
  // A larger font gives larger units, so a template grows with the font.
  QFont large = font;
  large.setPointSize(16);
  EXPECT_GT(CDialogUnits::OfFont(large).BaseHeight(), units.BaseHeight());
}
