// Both plug-ins' Style pages as a user meets them: the caption font and size lists, the lists
// stored by index, the number fields with their arrows, the colour buttons and Help.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "framework/ui/CColorPicker.h"
#include "framework/ui/CColorPopup.h"
#include "framework/ui/rules/ColorPopupTable.h"
#include "orbalis/ui/CStylePage.h"
#include "orbalis/ui/StylePageTemplate.h"
#include "platform/qt/QtConversions.h"
#include "tests/support/RecordedHelp.h"
#include "tests/widgets/RecordedMessageBoxes.h"
#include "tests/widgets/ShownStylePage.h"
#include "tests/widgets/UnnamedControls.h"
#include "varneth/ui/CStylePage.h"
#include "varneth/ui/StylePageTemplate.h"

namespace {

using OrbalisPage = ShownStylePage<orbalis::CStylePage>;
using VarnethPage = ShownStylePage<varneth::CStylePage>;

// The values a page opens with when Properties fills it from a new object.
void FillOrbalisDefaults(orbalis::CStylePage& page) {
  // The colour fields are not set here, so a test that looks at colours has to assign them itself.
  page.m_strFontName = u"Arial";
  page.m_nFontSize = 10;
  page.m_nFontStyle = 0;
  page.m_nAlignment = 1;
  page.m_nEasing = 0;
  page.m_nDuration = 200;
  page.m_nIconSize = 24;
  page.m_nPadding = 10;
  page.m_nShadowOffsetX = 0;
  page.m_nShadowOffsetY = 6;
  page.m_nShadowBlur = 30;
  page.m_nShadowAlpha = 51;
}

// The two check boxes are left as the page's constructor sets them. The check box test clicks each
// of them once and expects TRUE, so it depends on both starting clear.
void FillVarnethDefaults(varneth::CStylePage& page) {
  page.m_strFontName = u"Arial";
  page.m_nFontSize = 10;
  page.m_nFontStyle = 0;
  page.m_nAnimation = 1;
  page.m_nEasing = 0;
  page.m_nDuration = 200;
  page.m_nButtonIconSize = 24;
  page.m_nPaddingLeft = 10;
  page.m_nPaddingRight = 10;
  // The width is text, not a number, which is why it has no row in kVarnethNumbers.
  page.m_strItemWidth = u"100";
}

// Asks a real page's list instead of the system, so the answer is what the page itself offers.
// findText gives -1 when no entry has exactly this text.
bool ArialIsOffered() {
  ShownStylePage<orbalis::CStylePage> shown(FillOrbalisDefaults);
  return shown.List(orbalis::IDC_FONT).findText("Arial") >= 0;
}

// One number field with its arrows and the range the arrows should have. The pointer to member
// lets one loop read whichever field of the page a row is about.
template <typename Page>
struct NumberField {
  int edit;
  int arrows;
  int lower;
  int upper;
  int Page::*value;
};

// The first row also serves the check with a negative number, which reads fields.front(), so the
// table must never be empty.
const std::vector<NumberField<orbalis::CStylePage>> kOrbalisNumbers = {
    {orbalis::IDC_ICON_SIZE, orbalis::IDC_ICON_SIZE_SPIN, 0, 999, &orbalis::CStylePage::m_nIconSize},
    {orbalis::IDC_PADDING, orbalis::IDC_PADDING_SPIN, 0, 999, &orbalis::CStylePage::m_nPadding},
    {orbalis::IDC_DURATION, orbalis::IDC_DURATION_SPIN, 0, 999, &orbalis::CStylePage::m_nDuration},
    {orbalis::IDC_SHADOW_OFFSET_X, orbalis::IDC_SHADOW_OFFSET_X_SPIN, 0, 255, &orbalis::CStylePage::m_nShadowOffsetX},
    {orbalis::IDC_SHADOW_OFFSET_Y, orbalis::IDC_SHADOW_OFFSET_Y_SPIN, 0, 255, &orbalis::CStylePage::m_nShadowOffsetY},
    {orbalis::IDC_SHADOW_ALPHA, orbalis::IDC_SHADOW_ALPHA_SPIN, 0, 255, &orbalis::CStylePage::m_nShadowAlpha},
    {orbalis::IDC_SHADOW_BLUR, orbalis::IDC_SHADOW_BLUR_SPIN, 0, 255, &orbalis::CStylePage::m_nShadowBlur},
};

// The paddings end at 99 here, so the number typed beyond the range is 144 for them and 1044 for
// the other two fields.
const std::vector<NumberField<varneth::CStylePage>> kVarnethNumbers = {
    {varneth::IDC_BUTTON_ICON_SIZE, varneth::IDC_BUTTON_ICON_SIZE_SPIN, 0, 999,
     &varneth::CStylePage::m_nButtonIconSize},
    {varneth::IDC_PADDING_LEFT, varneth::IDC_PADDING_LEFT_SPIN, 0, 99, &varneth::CStylePage::m_nPaddingLeft},
    {varneth::IDC_PADDING_RIGHT, varneth::IDC_PADDING_RIGHT_SPIN, 0, 99, &varneth::CStylePage::m_nPaddingRight},
    {varneth::IDC_DURATION, varneth::IDC_DURATION_SPIN, 0, 999, &varneth::CStylePage::m_nDuration},
};

// The arrows stop at both ends of the field's range; a number typed beyond them is kept.
template <typename Page, typename Fill>
void ExpectArrowsStopAtTheRangeButTypedNumbersAreKept(Fill fill, const std::vector<NumberField<Page>>& fields) {
  // Each field gets a page of its own, so a number typed for one row cannot affect the next. A
  // failed ASSERT leaves this function, and the rows after it are then not tried.
  for (const NumberField<Page>& field : fields) {
    SCOPED_TRACE(field.edit);
    ShownStylePage<Page> shown(fill);
    CSpinButtonCtrl& arrows = shown.Arrows(field.arrows);
    // Both start at -1, which no row expects as a limit, so a GetRange32 that wrote nothing would
    // fail the checks below.
    int lower = -1;
    int upper = -1;
    arrows.GetRange32(lower, upper);
    EXPECT_EQ(lower, field.lower);
    EXPECT_EQ(upper, field.upper);
    EXPECT_EQ(arrows.GetBuddy(), &shown.Edit(field.edit));
    // From the upper end, one click up must change nothing: 999 stays 999.
    TypeInto(shown.Edit(field.edit), QString::number(field.upper));
    QTest::mouseClick(arrows.UpButton(), Qt::LeftButton);
    EXPECT_EQ(shown.Edit(field.edit).text(), QString::number(field.upper));
    // Two clicks down from one above the lower end: the first goes from 1 to 0, and the second
    // shows that the field stays there. A single click would only prove that the end can be
    // reached.
    TypeInto(shown.Edit(field.edit), QString::number(field.lower + 1));
    QTest::mouseClick(arrows.DownButton(), Qt::LeftButton);
    QTest::mouseClick(arrows.DownButton(), Qt::LeftButton);
    EXPECT_EQ(shown.Edit(field.edit).text(), QString::number(field.lower));

    // Typed past the upper end, for example 300 in a field whose arrows stop at 255. The page must
    // close and store the number as typed, not the nearest limit.
    TypeInto(shown.Edit(field.edit), QString::number(field.upper + 45));
    ASSERT_TRUE(shown.PressOk());
    EXPECT_EQ(shown.page.*field.value, field.upper + 45);
  }
  // The same below the range, on a new page because the ones above have closed. One field is
  // enough here: the first of each table has 0 as its lower end, and -5 must still be stored.
  ShownStylePage<Page> negative(fill);
  TypeInto(negative.Edit(fields.front().edit), "-5");
  ASSERT_TRUE(negative.PressOk());
  EXPECT_EQ(negative.page.*fields.front().value, -5);
}

// A field whose text is no integer is refused with the message, the page stays open with the
// focus in the field, and no field is taken from the page.
template <typename Page, typename Fill>
void ExpectANumberThatIsNoIntegerKeepsThePageOpen(Fill fill, const std::vector<NumberField<Page>>& fields) {
  // Each text fails in its own way: digits with a tail, which a parser that stops at the first bad
  // character would take as 12; nothing at all; a fraction; and digits alone whose value is too
  // large for a 32-bit int.
  for (const QString& text :
       {QStringLiteral("12px"), QStringLiteral(""), QStringLiteral("1.5"), QStringLiteral("99999999999")}) {
    for (const NumberField<Page>& field : fields) {
      SCOPED_TRACE(QString("%1 in %2").arg(text).arg(field.edit).toStdString());
      // A new recorder for each round, so the list compared below holds this round's messages
      // alone. It must hold exactly one, so a second complaint about the same OK would fail too.
      RecordedMessageBoxes messages;
      ShownStylePage<Page> shown(fill);
      // Read from the shown page before typing, so the check needs no knowledge of what the fill
      // function put there.
      const int before = shown.page.*field.value;
      TypeInto(shown.Edit(field.edit), text);
      EXPECT_FALSE(shown.PressOk());
      EXPECT_EQ(messages.Texts(), QStringList{"Please enter an integer."});
      EXPECT_TRUE(shown.sheet.isVisible());
      // QWidget::focusWidget gives the child of the sheet that last took the focus, so the check
      // does not need the sheet to be the active window.
      EXPECT_EQ(shown.sheet.focusWidget(), &shown.Edit(field.edit));
      EXPECT_EQ(shown.page.*field.value, before);
    }
  }
}

}  // namespace

TEST(StylePagesTest, AFontThatIsNotInstalledShowsArialButKeepsItsNameUntilTheUserPicksAnother) {
  // The fallback can only be seen when the list has Arial to show, so the test is skipped, not
  // failed, on a machine without it.
  if (!ArialIsOffered()) GTEST_SKIP() << "no font stands in for Arial (fonts-liberation)";
  OrbalisPage orbalis([](orbalis::CStylePage& page) {
    FillOrbalisDefaults(page);
    page.m_strFontName = u"No Such Font Anywhere";
  });
  EXPECT_EQ(orbalis.List(orbalis::IDC_FONT).currentText(), "Arial");
  EXPECT_EQ(orbalis.page.m_strFontName, u"No Such Font Anywhere");
  // Confirming is the risky moment. If OK copied the list's text into the field, the stored name
  // would turn into Arial without the user having chosen it.
  ASSERT_TRUE(orbalis.PressOk());
  EXPECT_EQ(orbalis.page.m_strFontName, u"No Such Font Anywhere");

  VarnethPage varneth([](varneth::CStylePage& page) {
    FillVarnethDefaults(page);
    page.m_strFontName = u"No Such Font Anywhere";
  });
  EXPECT_EQ(varneth.List(varneth::IDC_FONT).currentText(), "Arial");
  ASSERT_TRUE(PickEntry(varneth.List(varneth::IDC_FONT), "Times New Roman"));
  // The pick reaches the field at once, before OK is pressed; OK must then leave it there.
  EXPECT_EQ(varneth.page.m_strFontName, u"Times New Roman");
  ASSERT_TRUE(varneth.PressOk());
  EXPECT_EQ(varneth.page.m_strFontName, u"Times New Roman");
}

// "times new" differs from "Times New Roman" in case and in length, so neither an exact search nor
// one that minds case would find the entry. The field keeps its own spelling, since showing an
// entry is not picking it.
TEST(StylePagesTest, TheFontListShowsTheFirstEntryBeginningWithTheNameIgnoringCase) {
  if (!ArialIsOffered()) GTEST_SKIP() << "no font stands in for Arial (fonts-liberation)";
  OrbalisPage shown([](orbalis::CStylePage& page) {
    FillOrbalisDefaults(page);
    page.m_strFontName = u"times new";
  });
  EXPECT_EQ(shown.List(orbalis::IDC_FONT).currentText(), "Times New Roman");
  EXPECT_EQ(shown.page.m_strFontName, u"times new");
}

TEST(StylePagesTest, TheSizeListOffersItsSizesAndASizeNotAmongThemShowsNoneAndSurvives) {
  const QStringList sizes = {"6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16", "18", "20",
                             "22", "24", "26", "28", "32", "36", "40", "48", "56", "64", "72", "80", "96"};
  OrbalisPage orbalis([](orbalis::CStylePage& page) {
    FillOrbalisDefaults(page);
    // 17 falls between the entries 16 and 18, so nothing in the list matches it.
    page.m_nFontSize = 17;
  });
  QStringList offered;
  for (int i = 0; i < orbalis.List(orbalis::IDC_FONT_SIZE).count(); ++i) {
    offered.append(orbalis.List(orbalis::IDC_FONT_SIZE).itemText(i));
  }
  // Comparing whole lists checks the order and the number of entries as well as their texts.
  EXPECT_EQ(offered, sizes);
  // -1 is the combo box's index for no current entry.
  EXPECT_EQ(orbalis.List(orbalis::IDC_FONT_SIZE).currentIndex(), -1);
  ASSERT_TRUE(orbalis.PressOk());
  EXPECT_EQ(orbalis.page.m_nFontSize, 17);

  VarnethPage varneth([](varneth::CStylePage& page) {
    FillVarnethDefaults(page);
    page.m_nFontSize = 17;
  });
  EXPECT_EQ(varneth.List(varneth::IDC_FONT_SIZE).currentIndex(), -1);
  // The field takes the size itself and not the entry's place: "72" is entry 23 of the list, yet
  // 72 is stored.
  ASSERT_TRUE(PickEntry(varneth.List(varneth::IDC_FONT_SIZE), "72"));
  EXPECT_EQ(varneth.page.m_nFontSize, 72);
  ASSERT_TRUE(varneth.PressOk());
  EXPECT_EQ(varneth.page.m_nFontSize, 72);
}

// The expected numbers are places in the lists, counted from 0, so reordering a list's entries
// would change the meaning of values already stored.
TEST(StylePagesTest, EachListStoresThePickedEntrysIndex) {
  struct Case {
    int list;
    const char* entry;
    int orbalis::CStylePage::*value;
    int expected;
  };
  const Case orbalisCases[] = {
      {orbalis::IDC_ALIGNMENT, "right", &orbalis::CStylePage::m_nAlignment, 1},
      {orbalis::IDC_ALIGNMENT, "left", &orbalis::CStylePage::m_nAlignment, 0},
      {orbalis::IDC_FONT_STYLE, "Bold Italic", &orbalis::CStylePage::m_nFontStyle, 3},
      {orbalis::IDC_FONT_STYLE, "Italic", &orbalis::CStylePage::m_nFontStyle, 1},
      {orbalis::IDC_EASING, "cubic-bezier", &orbalis::CStylePage::m_nEasing, 5},
      {orbalis::IDC_EASING, "ease-in", &orbalis::CStylePage::m_nEasing, 2},
  };
  for (const Case& c : orbalisCases) {
    SCOPED_TRACE(c.entry);
    // The field starts at another entry, so that only the pick can give the index.
    OrbalisPage shown([&c](orbalis::CStylePage& page) {
      FillOrbalisDefaults(page);
      // Starts at 1 when 0 is expected and at 0 otherwise, so "left" begins at 1 and "Bold Italic"
      // at 0.
      page.*c.value = c.expected == 0 ? 1 : 0;
    });
    ASSERT_TRUE(PickEntry(shown.List(c.list), c.entry));
    ASSERT_TRUE(shown.PressOk());
    EXPECT_EQ(shown.page.*c.value, c.expected);
  }
  for (const auto& pick : {std::pair{"none", 0}, std::pair{"slide", 1}}) {
    const char* entry = pick.first;
    const int expected = pick.second;
    VarnethPage shown([expected](varneth::CStylePage& page) {
      FillVarnethDefaults(page);
      // With just the indices 0 and 1 in play, 1 - expected is the other one, so here too the
      // value has to come from the pick.
      page.m_nAnimation = 1 - expected;
    });
    ASSERT_TRUE(PickEntry(shown.List(varneth::IDC_ANIMATION), entry));
    ASSERT_TRUE(shown.PressOk());
    EXPECT_EQ(shown.page.m_nAnimation, expected) << entry;
  }
}

// Covers indices on both sides of the list, 7 past its end and -3 below its start. Neither may be
// pulled to a valid entry when the page opens.
TEST(StylePagesTest, AStoredIndexTheListDoesNotOfferShowsNoEntryAndSurvivesConfirming) {
  OrbalisPage orbalis([](orbalis::CStylePage& page) {
    FillOrbalisDefaults(page);
    page.m_nAlignment = 7;
    page.m_nEasing = -3;
  });
  EXPECT_EQ(orbalis.List(orbalis::IDC_ALIGNMENT).currentIndex(), -1);
  EXPECT_EQ(orbalis.List(orbalis::IDC_EASING).currentIndex(), -1);
  // The lists now stand at -1. Storing that on OK would overwrite 7 and -3, so a list without a
  // current entry must leave its field alone.
  ASSERT_TRUE(orbalis.PressOk());
  EXPECT_EQ(orbalis.page.m_nAlignment, 7);
  EXPECT_EQ(orbalis.page.m_nEasing, -3);

  VarnethPage varneth([](varneth::CStylePage& page) {
    FillVarnethDefaults(page);
    // The first index past "slide", which is entry 1.
    page.m_nAnimation = 2;
  });
  EXPECT_EQ(varneth.List(varneth::IDC_ANIMATION).currentIndex(), -1);
  // A list that opened with no entry still works as usual: the pick replaces the stored 2 with 0.
  ASSERT_TRUE(PickEntry(varneth.List(varneth::IDC_ANIMATION), "none"));
  ASSERT_TRUE(varneth.PressOk());
  EXPECT_EQ(varneth.page.m_nAnimation, 0);
}

TEST(StylePagesTest, OrbalisArrowsStopAtTheirRangesButTypedNumbersBeyondThemAreKept) {
  // Page is named because the call spells out which plug-in is meant; Fill is deduced from the
  // function passed.
  ExpectArrowsStopAtTheRangeButTypedNumbersAreKept<orbalis::CStylePage>(FillOrbalisDefaults, kOrbalisNumbers);
}

TEST(StylePagesTest, VarnethArrowsStopAtTheirRangesButTypedNumbersBeyondThemAreKept) {
  ExpectArrowsStopAtTheRangeButTypedNumbersAreKept<varneth::CStylePage>(FillVarnethDefaults, kVarnethNumbers);
}

// Four texts in each of seven fields, so 28 sheets are opened and refused one after the other.
TEST(StylePagesTest, OrbalisRefusesANumberFieldThatHoldsNoInteger) {
  ExpectANumberThatIsNoIntegerKeepsThePageOpen<orbalis::CStylePage>(FillOrbalisDefaults, kOrbalisNumbers);
}

TEST(StylePagesTest, VarnethRefusesANumberFieldThatHoldsNoInteger) {
  ExpectANumberThatIsNoIntegerKeepsThePageOpen<varneth::CStylePage>(FillVarnethDefaults, kVarnethNumbers);
}

TEST(StylePagesTest, VarnethTakesAnyWidthTextAndBothCheckBoxes) {
  VarnethPage shown(FillVarnethDefaults);
  // The width is stored exactly as typed, with its unit, blank and semicolon; unlike the number
  // fields it must not be refused.
  TypeInto(shown.Edit(varneth::IDC_ITEM_WIDTH), "12.5em; color:red");
  for (const int box : {varneth::IDC_CLOSE_ON_LINK_CLICK, varneth::IDC_FIXED_POSITION}) {
    auto* check = shown.page.GetDlgItemAs<QCheckBox>(box);
    // Clicks half the height in from the left edge, so a box 20 pixels high is hit at (10, 10), on
    // its mark. The default position is the middle of the widget, which in a wide check box can
    // lie past the end of the label, where a click does not count.
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(check->height() / 2, check->height() / 2));
  }
  ASSERT_TRUE(shown.PressOk());
  EXPECT_EQ(shown.page.m_strItemWidth, u"12.5em; color:red");
  // Compared with TRUE itself, so another non-zero value would fail.
  EXPECT_EQ(shown.page.m_bCloseOnLinkClick, TRUE);
  EXPECT_EQ(shown.page.m_bFixedPosition, TRUE);
}

TEST(StylePagesTest, EveryColourButtonShowsItsFieldAndHandsBackTheColourPicked) {
  struct Case {
    int button;
    COLORREF orbalis::CStylePage::*value;
  };
  const Case cases[] = {
      {orbalis::IDC_TEXT_COLOR, &orbalis::CStylePage::m_clrText},
      {orbalis::IDC_TEXT_HOVER_COLOR, &orbalis::CStylePage::m_clrTextHover},
      {orbalis::IDC_BACKGROUND_COLOR, &orbalis::CStylePage::m_clrBackground},
      {orbalis::IDC_ICON_COLOR, &orbalis::CStylePage::m_clrIcon},
      {orbalis::IDC_ICON_HOVER_COLOR, &orbalis::CStylePage::m_clrIconHover},
      {orbalis::IDC_SHADOW_COLOR, &orbalis::CStylePage::m_clrShadow},
  };
  // Counting up gives the six fields the colours 0x000101 to 0x000106. All differ, so a button
  // bound to the wrong field shows the wrong colour, and none is black, so picking black is a real
  // change.
  COLORREF shownColor = 0x000101;
  OrbalisPage shown([&](orbalis::CStylePage& page) {
    for (const Case& c : cases) page.*c.value = shownColor++;
  });
  // Filling the page has moved the counter on to 0x000107. It goes back to the start so that the
  // loop below meets the colours in the order they were given out.
  shownColor = 0x000101;
  for (const Case& c : cases) {
    auto* picker = shown.page.GetDlgItemAs<CColorPicker>(c.button);
    // Ends the test here, because the next line uses the pointer.
    ASSERT_NE(picker, nullptr) << c.button;
    EXPECT_EQ(picker->GetColor(), shownColor++) << c.button;
    // Picked in the popup: its first cell, Black.
    EXPECT_TRUE(PickColorCell(*picker, 0)) << c.button;
  }
  ASSERT_TRUE(shown.PressOk());
  for (const Case& c : cases) EXPECT_EQ(shown.page.*c.value, 0x000000u) << c.button;
}

// Picks a different colour for each button. If all picked the same one, two buttons that stored
// into each other's fields would go unnoticed.
TEST(StylePagesTest, VarnethBindsEachOfItsSixColourButtonsToItsOwnField) {
  VarnethPage shown([](varneth::CStylePage& page) {
    page.m_clrText = 0x000001;
    page.m_clrItemBack = 0x000002;
    page.m_clrIcon = 0x000003;
    page.m_clrButtonBack = 0x000004;
    page.m_clrIconHover = 0x000005;
    page.m_clrBackHover = 0x000006;
  });
  const std::pair<int, COLORREF> shownColors[] = {
      {varneth::IDC_TEXT_COLOR, 1},        {varneth::IDC_ITEM_BACK_COLOR, 2},  {varneth::IDC_ICON_COLOR, 3},
      {varneth::IDC_BUTTON_BACK_COLOR, 4}, {varneth::IDC_ICON_HOVER_COLOR, 5}, {varneth::IDC_BACK_HOVER_COLOR, 6},
  };
  for (const auto& [button, color] : shownColors) {
    EXPECT_EQ(shown.page.GetDlgItemAs<CColorPicker>(button)->GetColor(), color) << button;
    // Picked in the popup: the cell of the colour list that follows the colour's number.
    EXPECT_TRUE(PickColorCell(*shown.page.GetDlgItemAs<CColorPicker>(button), static_cast<int>(color))) << button;
  }
  ASSERT_TRUE(shown.PressOk());
  // The expected colours are looked up by cell number in the popup's table, so this test need not
  // change when a colour in the table does.
  const auto cell = [](int index) { return ColorPopupTable()[static_cast<std::size_t>(index)].color; };
  EXPECT_EQ(shown.page.m_clrText, cell(1));
  EXPECT_EQ(shown.page.m_clrItemBack, cell(2));
  EXPECT_EQ(shown.page.m_clrIcon, cell(3));
  EXPECT_EQ(shown.page.m_clrButtonBack, cell(4));
  EXPECT_EQ(shown.page.m_clrIconHover, cell(5));
  EXPECT_EQ(shown.page.m_clrBackHover, cell(6));
}

// The recorder has to exist before the first click. The two clicks must leave exactly two equal
// paths, so a click that opened the manual twice, or not at all, fails.
TEST(StylePagesTest, HelpOnEitherPageOpensThePluginsManual) {
  RecordedHelp help;
  OrbalisPage orbalis(FillOrbalisDefaults);
  QTest::mouseClick(orbalis.sheet.HelpButton(), Qt::LeftButton);
  VarnethPage varneth(FillVarnethDefaults);
  QTest::mouseClick(varneth.sheet.HelpButton(), Qt::LeftButton);
  // The expected path is worked out from the running module's own path, so it holds wherever the
  // test program lies.
  const std::string manual = HelpFilePathOf(GetModuleFilePath()).ToUtf8();
  EXPECT_EQ(help.paths, (std::vector<std::string>{manual, manual}));
}

TEST(StylePagesTest, EveryControlIsNamedForScreenReadersByItsLabel) {
  OrbalisPage orbalis(FillOrbalisDefaults);
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the ids
  // of the controls that lack a name.
  EXPECT_EQ(UnnamedControls(orbalis.page), std::vector<int>{});
  EXPECT_EQ(AccessibleNameOf(orbalis.page.GetDlgItem(orbalis::IDC_SHADOW_COLOR)), "Shadow:");
  EXPECT_EQ(AccessibleNameOf(orbalis.page.GetDlgItem(orbalis::IDC_SHADOW_BLUR)), "Blur:");
  EXPECT_EQ(AccessibleNameOf(orbalis.page.GetDlgItem(orbalis::IDC_FONT)), "Font:");
  VarnethPage varneth(FillVarnethDefaults);
  EXPECT_EQ(UnnamedControls(varneth.page), std::vector<int>{});
  EXPECT_EQ(AccessibleNameOf(varneth.page.GetDlgItem(varneth::IDC_BACK_HOVER_COLOR)), "Background hover:");
  // A check box is named by its own text, which has no colon, while the controls above carry the
  // text of their label with the colon kept.
  EXPECT_EQ(AccessibleNameOf(varneth.page.GetDlgItem(varneth::IDC_FIXED_POSITION)), "Fixed position");
}
