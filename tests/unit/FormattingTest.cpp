/*
 * Pins the exact text that numbers, colours and font sizes are written as, and how AddUnique tells
 * entries apart.
 */
#include "framework/Formatting.h"

#include <gtest/gtest.h>

#include <string>

TEST(FormattingTest, WritesNumbersColoursAndPixelSizesInTheirFixedForms) {
  struct Case {
    CString actual;
    const char* expected;
  };
  // Colours hold red in the lowest byte, so 0x00123456 is written "#563412", and the top byte is
  // ignored. Opacity is divided by 255 without clamping: 51 gives 0.20 and 510 gives 2.00. Pixel
  // sizes up to 6 give "8" and those above 96 give "12".
  const Case cases[] = {
      {IntToText(-50), "-50"},
      {IntToText(0), "0"},
      {IntToText(-2147483647 - 1), "-2147483648"},
      {ColorToHex(0x424242), "#424242"},
      {ColorToHex(0x0000FF), "#FF0000"},
      {ColorToHex(0xFF00FF00), "#00FF00"},
      {ColorToHex(0x7FDEDEDE), "#DEDEDE"},
      {ColorToHex(0x00123456), "#563412"},
      {ColorToRgba(0, 51), "rgba(0,0,0,0.20)"},
      {ColorToRgba(0x00FF8001, 128), "rgba(1,128,255,0.50)"},
      {ColorToRgba(0xFF000000, 255), "rgba(0,0,0,1.00)"},
      {ColorToRgba(0x102030, 0), "rgba(48,32,16,0.00)"},
      {ColorToRgba(0, 510), "rgba(0,0,0,2.00)"},
      {ColorToRgba(0, -51), "rgba(0,0,0,-0.20)"},
      {FormatPixelSize(-3), "8"},
      {FormatPixelSize(0), "8"},
      {FormatPixelSize(6), "8"},
      {FormatPixelSize(7), "9.3"},
      {FormatPixelSize(10), "13"},
      {FormatPixelSize(17), "24"},
      {FormatPixelSize(18), "24"},
      {FormatPixelSize(30), "43"},
      {FormatPixelSize(72), "96"},
      {FormatPixelSize(81), "128"},
      {FormatPixelSize(96), "128"},
      {FormatPixelSize(97), "12"},
      {FormatPixelSize(2147483647), "12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.actual.ToUtf8(), c.expected);
  }
}

TEST(FormattingTest, AddUniqueComparesExactly) {
  // Starts with one spelling so that the other must be added beside it, while repeats of either
  // add nothing.
  CStringArray list{u"arial"};
  AddUnique(list, u"Arial");
  EXPECT_EQ(list, (CStringArray{u"arial", u"Arial"}));
  AddUnique(list, u"Arial");
  AddUnique(list, u"arial");
  EXPECT_EQ(list, (CStringArray{u"arial", u"Arial"}));
  AddUnique(list, u"");
  // The empty string counts as an entry like the others.
  EXPECT_EQ(list.GetSize(), 3);
}
