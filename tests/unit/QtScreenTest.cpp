/*
 * Checks the resolution and the text sizes that CScreen reports. Glyph sizes depend on the
 * installed fonts, so most tests compare two measurements or allow a range. A negative height asks
 * for the em size, a positive one for the whole cell. The first two tests skip themselves if a Qt
 * application already exists, because they are about measuring without one.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/CScreen.h"

namespace {

CFontDescription Font(const char16_t* face, int height, bool bold = false) {
  CFontDescription font;
  font.faceName = face;
  font.height = height;
  font.bold = bold;
  return font;
}

TEST(QtScreenTest, ReportsNinetySixDotsPerInchWithoutAGuiApplication) {
  if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "an application runs";
  EXPECT_EQ(CScreen::GetLogicalDpi(), 96);
}

TEST(QtScreenTest, MeasuresTextWithoutAGuiApplicationAndLeavesNoneBehind) {
  if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "an application runs";
  const SIZE extent = CScreen::GetTextExtent(u"XYxy", Font(u"Arial", -13));
  EXPECT_GT(extent.cx, 0);
  // A font's cell holds its em plus room for accents and descenders.
  EXPECT_GE(extent.cy, 13);
  // Below twice the em of 13, so a wildly wrong scale is noticed while ordinary fonts pass.
  EXPECT_LT(extent.cy, 26);
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST(QtScreenTest, HeightIsTheFontsCellWhateverTheCharacters) {
  const CFontDescription font = Font(u"Arial", -20);
  const SIZE tall = CScreen::GetTextExtent(u"XYxy", font);
  // Text without capitals or descenders must not shrink the height, which belongs to the font.
  EXPECT_EQ(CScreen::GetTextExtent(u"xxxx", font).cy, tall.cy);
  EXPECT_EQ(CScreen::GetTextExtent(u"", font).cx, 0);
  EXPECT_LT(CScreen::GetTextExtent(u"XY", font).cx, tall.cx);
}

TEST(QtScreenTest, LargerAndBolderFontsMeasureLarger) {
  const SIZE small = CScreen::GetTextExtent(u"XYxy", Font(u"Arial", -13));
  const SIZE large = CScreen::GetTextExtent(u"XYxy", Font(u"Arial", -40));
  EXPECT_GT(large.cy, small.cy);
  EXPECT_GT(large.cx, small.cx);
  // Bold is compared by width alone, as it need not make the cell taller.
  EXPECT_GT(CScreen::GetTextExtent(u"XYxy", Font(u"Arial", -40, true)).cx, large.cx);
}

TEST(QtScreenTest, PositiveHeightAsksForTheCellHeight) {
  EXPECT_NEAR(CScreen::GetTextExtent(u"XYxy", Font(u"Arial", 30)).cy, 30, 1);
  // At 30 the accents and descenders are included; at -30 they come on top of the em, so that cell
  // is taller.
  EXPECT_LT(CScreen::GetTextExtent(u"XYxy", Font(u"Arial", 30)).cy,
            CScreen::GetTextExtent(u"XYxy", Font(u"Arial", -30)).cy);
}

TEST(QtScreenTest, UnknownFaceMeasuresWithASubstitute) {
  const SIZE extent = CScreen::GetTextExtent(u"XYxy", Font(u"No Such Face 4711", -13));
  EXPECT_GT(extent.cx, 0);
  EXPECT_GE(extent.cy, 13);
}

TEST(QtScreenTest, HeightZeroMeasuresWithTheDefaultSize) {
  EXPECT_GT(CScreen::GetTextExtent(u"XYxy", Font(u"Arial", 0)).cy, 0);
}

}  // namespace
