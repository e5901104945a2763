#pragma once
// Opens a colour button's palette as the user does: the button shows the colour, and a click
// on it opens the popup, which the calling test fails without.

#include <gtest/gtest.h>

#include <QTest>

#include "framework/ui/CColorPicker.h"
#include "framework/ui/CColorPopup.h"

// A named colour of the palette and its cell, which the tests open the palette on.
inline constexpr COLORREF kDarkSlateGray = 0x4F4F2F;
inline constexpr int kDarkSlateGrayCell = 14;

inline CColorPopup* OpenColorPopup(CColorPicker& picker, COLORREF color) {
  picker.SetColor(color);
  QTest::mouseClick(&picker, Qt::LeftButton);
  CColorPopup* popup = picker.Popup();
  EXPECT_NE(popup, nullptr);
  return popup;
}
