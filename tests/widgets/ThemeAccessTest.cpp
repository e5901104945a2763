/*
 * Checks the theme calls under two Qt styles: "windows", which counts as unthemed, and "fusion",
 * under which the combo box can be drawn. The drawing helper passes no theme handle, so its result
 * shows whether the ThemeAccess still holds a theme from an earlier open. E_HANDLE means none is
 * held, E_INVALIDARG that the held one lacks the part or state. A ScopedApplicationStyle has to
 * stay alive for as long as the calls that depend on it.
 */
#include "framework/ui/ThemeAccess.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QVersionNumber>
#include <QWidget>
#include <memory>

#include "tests/widgets/ScopedApplicationStyle.h"

namespace {

constexpr RECT kArrow{0, 0, 16, 16};

// Draws into a throwaway image: the tests look at the returned code, not at the pixels.
HRESULT DrawArrow(ThemeAccess& theme, int part, int state) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  return theme.DrawThemeBackground(painter, part, state, kArrow, nullptr);
}

}  // namespace

TEST(ThemeAccessTest, TheApplicationIsThemedUnlessItsStyleIsTheClassicOne) {
  ThemeAccess theme;
  QWidget window;
  {
    const ScopedApplicationStyle classic("windows");
    EXPECT_FALSE(theme.IsAppThemed());
    EXPECT_EQ(theme.OpenThemeData(&window, u"COMBOBOX"), nullptr);
    EXPECT_EQ(DrawArrow(theme, CP_DROPDOWNBUTTON, CBXS_NORMAL), E_HANDLE);
  }
  // The inner block has ended the classic style by now, and the same ThemeAccess has to follow the
  // change.
  const ScopedApplicationStyle themed("fusion");
  EXPECT_TRUE(theme.IsAppThemed());
  EXPECT_NE(theme.OpenThemeData(&window, u"COMBOBOX"), nullptr);
  EXPECT_EQ(DrawArrow(theme, CP_DROPDOWNBUTTON, CBXS_PRESSED), S_OK);
}

TEST(ThemeAccessTest, OpensTheFirstClassOfTheListItDrawsAndKeepsItForTheSameWindowAndList) {
  const ScopedApplicationStyle themed("fusion");
  ThemeAccess theme;
  QWidget window;
  EXPECT_EQ(theme.OpenThemeData(&window, u"EDIT"), nullptr);
  EXPECT_EQ(theme.OpenThemeData(&window, u""), nullptr);  // the window's own class: none drawn here
  ThemeAccess::HTHEME open = theme.OpenThemeData(&window, u"EDIT;combobox");
  ASSERT_NE(open, nullptr);
  // The open list begins with the asked one: the open theme answers without opening again.
  EXPECT_EQ(theme.OpenThemeData(&window, u"edit"), open);
  EXPECT_EQ(theme.OpenThemeData(&window, u"Edit;ComboBox"), open);
  // Another window opens afresh, and "EDIT" alone is nothing drawn here.
  QWidget other;
  // The failed open also drops the first window's theme, hence E_HANDLE below although that window
  // still lives.
  EXPECT_EQ(theme.OpenThemeData(&other, u"EDIT"), nullptr);
  EXPECT_EQ(DrawArrow(theme, CP_DROPDOWNBUTTON, CBXS_NORMAL), E_HANDLE);
}

TEST(ThemeAccessTest, AThemeWhoseWindowIsGoneIsNeitherDrawnNorAnsweredAgain) {
  const ScopedApplicationStyle themed("fusion");
  ThemeAccess theme;
  auto window = std::make_unique<QWidget>();
  ASSERT_NE(theme.OpenThemeData(window.get(), u"EDIT;COMBOBOX"), nullptr);
  window.reset();
  EXPECT_EQ(DrawArrow(theme, CP_DROPDOWNBUTTON, CBXS_NORMAL), E_HANDLE);
  QWidget next;
  // "EDIT" begins the old list, so a non-null answer would mean the destroyed window's theme was
  // still being matched.
  EXPECT_EQ(theme.OpenThemeData(&next, u"EDIT"), nullptr);
}

TEST(ThemeAccessTest, ClosingForgetsTheThemeUnlessAskedToKeepIt) {
  const ScopedApplicationStyle themed("fusion");
  ThemeAccess theme;
  QWidget window;
  ASSERT_NE(theme.OpenThemeData(&window, u"COMBOBOX"), nullptr);
  // TRUE keeps the theme, so the next draw succeeds; the call without an argument drops it.
  theme.CloseThemeData(TRUE);
  EXPECT_EQ(DrawArrow(theme, CP_DROPDOWNBUTTON, CBXS_NORMAL), S_OK);
  theme.CloseThemeData();
  EXPECT_EQ(DrawArrow(theme, CP_DROPDOWNBUTTON, CBXS_NORMAL), E_HANDLE);
  theme.CloseThemeData();  // nothing open: nothing to do
}

TEST(ThemeAccessTest, RefusesPartsAndStatesTheComboBoxLacks) {
  const ScopedApplicationStyle themed("fusion");
  ThemeAccess theme;
  QWidget window;
  ASSERT_NE(theme.OpenThemeData(&window, u"COMBOBOX"), nullptr);
  EXPECT_EQ(DrawArrow(theme, 2, CBXS_NORMAL), E_INVALIDARG);
  EXPECT_EQ(DrawArrow(theme, CP_DROPDOWNBUTTON, 0), E_INVALIDARG);
  // The valid states run from 1 to 4, so 0 and 5 lie just outside either end.
  EXPECT_EQ(DrawArrow(theme, CP_DROPDOWNBUTTON, 5), E_INVALIDARG);
  for (const int state : {CBXS_NORMAL, CBXS_HOT, CBXS_PRESSED, CBXS_DISABLED}) {
    EXPECT_EQ(DrawArrow(theme, CP_DROPDOWNBUTTON, state), S_OK) << state;
  }
}

// The major version sits in the high 16 bits: 6.5 would give 0x00060005.
TEST(ThemeAccessTest, GivesTheControlsLibraryVersionAsMajorAndMinorHalves) {
  const ThemeAccess theme;
  const QVersionNumber version = QLibraryInfo::version();
  EXPECT_EQ(theme.GetComCtlVersion() >> 16, static_cast<DWORD>(version.majorVersion()));
  EXPECT_EQ(theme.GetComCtlVersion() & 0xFFFF, static_cast<DWORD>(version.minorVersion()));
}
