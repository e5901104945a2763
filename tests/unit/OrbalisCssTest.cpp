// The Orbalis style sheet: its exact rules, the values they are made of, the stagger and the
// item icons in both icon modes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "InstalledFonts.h"
#include "orbalis/CZelvoraExtension.h"
#include "tests/support/OutputText.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using orbalis::CZelvoraExtension;

// The icon is a name that the extension looks up, such as "home" for U+F015. An empty one leaves
// the item its caption and its step in the stagger but gives it no icon rule.
CMenuItem Item(const char16_t* caption, const char16_t* icon) {
  CMenuItem item;
  item.m_strText = caption;
  item.m_strIcon = icon;
  return item;
}

// The arguments are edges, not sizes: Box(10, 20, 110, 80) is 100 wide and 60 high.
RECT Box(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }

// Each call asks for the sheet anew, so settings must be in place before it, and a string taken
// earlier does not follow later changes. The text still holds the placeholders $ID$ and $LEFT$,
// which the tests therefore search for literally.
std::string SheetOf(CZelvoraExtension& extension) { return extension.GetCSS().ToUtf8(); }

// Pins the defaults through the numbers they lead to. With an icon size of 24 the bars are 24 / 8
// = 3 pixels thick and shifted by 24 / 3 = 8, and a link is 44 high: the icon with 10 above and 10
// below. The five items of a new object share 200 ms, so each starts 200 / 5 = 40 ms after the one
// before.
TEST(OrbalisCssTest, NewObjectWithAnEmptyBoxGivesTheWholeSheetExactly) {
  // Move is not called, so the box is empty and the lengths taken from its smaller side come out
  // as 0px.
  CZelvoraExtension extension;
  // Lines ends each line with CR LF, the last one too, just as the sheet does. Some selectors
  // carry a trailing space and some do not; they must be copied as they stand, because the
  // comparison is character by character.
  const std::string expected = Lines({
      ".$ID$",
      "{",
      "   position: relative;",
      "   top: 0;",
      "   left: 0;",
      "   pointer-events: none;",
      "}",
      ".$ID$ .content ",
      "{",
      "   position: absolute;",
      "   z-index: 1;",
      "   top: 0;",
      "   right: 0;",
      "   width: 0px;",
      "   height: 0px;",
      "   border-radius: 0px;",
      "   background: #424242;",
      "   box-shadow: 0px 1px 4px rgba(0,0,0,0.20);",
      "   transition: height 200ms, box-shadow 200ms linear;",
      "}",
      ".$ID$.show ",
      "{",
      "   pointer-events: auto;",
      "}",
      ".$ID$.show .content ",
      "{",
      "   height: 100%;",
      "   box-shadow: 0px 6px 30px rgba(0,0,0,0.20);",
      "}",
      ".$ID$-button ",
      "{",
      "   position: absolute;",
      "   z-index: 3;",
      "   top: 0;",
      "   right: 0;",
      "   height: 0px;",
      "   width: 0px;",
      "   border-radius: 50%;",
      "   overflow: hidden;",
      "   white-space: nowrap;",
      "   color: transparent;",
      "   pointer-events: auto;",
      "}",
      ".$ID$-button span, .$ID$-button span::after, .$ID$-button span::before ",
      "{",
      "   position: absolute;",
      "   width: 24px;",
      "   height: 3px;",
      "   background-color: #FFFFFF;",
      "}",
      ".$ID$-button span ",
      "{",
      "   left: 50%;",
      "   top: 50%;",
      "   bottom: auto;",
      "   right: auto;",
      "   transform: translateX(-50%) translateY(-50%);",
      "   transition: background-color 0.2s;",
      "}",
      ".$ID$-button span::after, .$ID$-button span::before ",
      "{",
      "   content: '';",
      "   top: 0;",
      "   left: 0;",
      "   backface-visibility: hidden;",
      "   transition: transform 200ms linear;",
      "}",
      ".$ID$-button span::before ",
      "{",
      "   transform: translateY(-8px);",
      "}",
      ".$ID$-button span::after ",
      "{",
      "   transform: translateY(8px);",
      "}",
      ".show .$ID$-button span ",
      "{",
      "   background-color: transparent;",
      "}",
      ".show .$ID$-button span::before ",
      "{",
      "   transform: rotate(-45deg);",
      "}",
      ".show .$ID$-button span::after ",
      "{",
      "   transform: rotate(45deg);",
      "}",
      ".$ID$ ul ",
      "{",
      "   position: relative;",
      "   z-index: 2;",
      "   margin: 0px;",
      "   padding: 0px 0 0px 0;",
      "   display: none;",
      "   text-align: left;",
      "   list-style: none;",
      "}",
      ".$ID$ ul a",
      "{",
      "   position: relative;",
      "   display: block;",
      "   height: 44px;",
      "   line-height: 44px;",
      "   color: #424242;",
      "   font-family: Arial;",
      "   font-weight: normal;",
      "   font-style: normal;",
      "   font-size: 13px;",
      "   transition: color 0.2s;",
      "   text-decoration: none;",
      "}",
      ".$ID$ ul a::after ",
      "{",
      "   content: '';",
      "   position: absolute;",
      "   height: 44px;",
      "   width: 0px;",
      "   right: 0;",
      "   top: 50%;",
      "   transform: translateY(-50%) scale(0);",
      "   color: #FFFFFF;",
      "   font-family: \"FontAwesome\";",
      "   font-size: 24px;",
      "   text-align: center;",
      "}",
      ".$ID$ ul a::before ",
      "{",
      "   content: '';",
      "   position: absolute;",
      "   width: 3px;",
      "   height: 16px;",
      "   top: 50%;",
      "   right: 60px;",
      "   transform: translateX(3px) translateY(-50%) scaleY(0);",
      "   background-color: #FFFFFF;",
      "}",
      ".$ID$ ul li:nth-of-type(1) a::after",
      "{",
      "   content: \"\\f015\";",
      "}",
      ".$ID$ ul li:nth-of-type(2) a::after",
      "{",
      "   content: \"\\f02d\";",
      "}",
      ".$ID$ ul li:nth-of-type(3) a::after",
      "{",
      "   content: \"\\f0e0\";",
      "}",
      ".$ID$ ul li:nth-of-type(4) a::after",
      "{",
      "   content: \"\\f013\";",
      "}",
      ".$ID$ ul li:nth-of-type(5) a::after",
      "{",
      "   content: \"\\f007\";",
      "}",
      ".$ID$ ul span ",
      "{",
      "   display: block;",
      "   opacity: 0;",
      "   transform: translateX(-25px);",
      "   position: absolute;",
      "   top: 0;",
      "   left: calc(0px + 1em);",
      "   white-space: nowrap;",
      "   max-width: calc(100vw - $LEFT$px - 0px - 1em - 20px);",
      "   overflow: hidden;",
      "   text-overflow: ellipsis;",
      "}",
      ".$ID$.show ul ",
      "{",
      "   display: block;",
      "}",
      ".$ID$.show ul a::after ",
      "{",
      "   transform: translateY(-50%) scale(1);",
      "   animation: scaleIn 0.15s backwards;",
      "   transition: color 0.2s;",
      "}",
      ".$ID$.show ul span ",
      "{",
      "   opacity: 1;",
      "   transform: translateX(0);",
      "   animation: slideIn 0.15s backwards;",
      "   transition: transform 0.2s;",
      "}",
      ".$ID$.show ul li:nth-of-type(1) a::after,",
      ".$ID$.show ul li:nth-of-type(1) span ",
      "{",
      "   animation-delay: 0ms;",
      "}",
      ".$ID$.show ul li:nth-of-type(2) a::after,",
      ".$ID$.show ul li:nth-of-type(2) span ",
      "{",
      "   animation-delay: 40ms;",
      "}",
      ".$ID$.show ul li:nth-of-type(3) a::after,",
      ".$ID$.show ul li:nth-of-type(3) span ",
      "{",
      "   animation-delay: 80ms;",
      "}",
      ".$ID$.show ul li:nth-of-type(4) a::after,",
      ".$ID$.show ul li:nth-of-type(4) span ",
      "{",
      "   animation-delay: 120ms;",
      "}",
      ".$ID$.show ul li:nth-of-type(5) a::after,",
      ".$ID$.show ul li:nth-of-type(5) span ",
      "{",
      "   animation-delay: 160ms;",
      "}",
      ".$ID$-button:hover ~ .content",
      "{",
      "   box-shadow: 0px 6px 30px rgba(0,0,0,0.20);",
      "}",
      ".$ID$.show ul a:hover ",
      "{",
      "   color: #000000;",
      "}",
      ".$ID$.show ul a:hover::after ",
      "{",
      "   color: #DEDEDE;",
      "}",
      ".$ID$.show ul a:hover span ",
      "{",
      "   transform: translateX(5px);",
      "}",
      "@keyframes scaleIn ",
      "{",
      "   from { transform: translateY(-50%) scale(0); }",
      "   to { transform: translateY(-50%) scale(1); }",
      "}",
      "@keyframes slideIn ",
      "{",
      "   from { opacity: 0; transform: translateX(-25px); }",
      "   to { opacity: 1; transform: translateX(0); }",
      "}",
      "#$ID$ li i",
      "{",
      "   font-size: 13px;",
      "   width: 15px;",
      "}",
  });
  // Comparing the full text also fixes the order of the rules, which decides in CSS between
  // selectors of equal specificity. An added, moved or reworded rule fails here even if no
  // narrower test covers it.
  EXPECT_EQ(SheetOf(extension), expected);
}

TEST(OrbalisCssTest, BackgroundRuleOfANewObjectWithAnEmptyBoxReadsLineByLine) {
  CZelvoraExtension extension;
  // RuleOf takes the whole selector line, trailing space included, and gives the text from there
  // through the closing brace. The narrower tests use it to look at one rule without depending on
  // its neighbours.
  EXPECT_EQ(RuleOf(SheetOf(extension), ".$ID$ .content "),
            Lines({".$ID$ .content ", "{", "   position: absolute;", "   z-index: 1;", "   top: 0;", "   right: 0;",
                   "   width: 0px;", "   height: 0px;", "   border-radius: 0px;", "   background: #424242;",
                   "   box-shadow: 0px 1px 4px rgba(0,0,0,0.20);",
                   "   transition: height 200ms, box-shadow 200ms linear;", "}"}));
}

// The length a is the smaller of width and height, radius is a / 2 and quarter is a / 4, both in
// whole numbers. A box 45 wide and 300 high gives 45, 22 and 11; one of 3 by 3 gives 3, 1 and 0.
TEST(OrbalisCssTest, SmallerSideOfTheBoxSizesButtonColumnAndCaptions) {
  struct Case {
    RECT box;
    int a;
    int radius;
    int quarter;
  };
  // 100 x 60 at the origin and elsewhere on the page, a tall box, and odd sizes that truncate.
  const Case cases[] = {{Box(0, 0, 100, 60), 60, 30, 15},
                        {Box(10, 20, 110, 80), 60, 30, 15},
                        {Box(0, 0, 45, 300), 45, 22, 11},
                        {Box(5, 5, 8, 8), 3, 1, 0}};
  // A new object for each row keeps one box from influencing the next.
  for (const Case& c : cases) {
    CZelvoraExtension extension;
    // The second row has the size of the first at another position and expects the same numbers,
    // so the edges may enter these rules only through their differences.
    extension.Move(&c.box);
    const std::string sheet = SheetOf(extension);
    const std::string a = std::to_string(c.a);
    SCOPED_TRACE("a = " + a);
    // Equal width and height with half of that as the radius make the closed background a circle
    // of the button's size. The three lines are searched as one string, so their order counts as
    // well.
    const std::string background = RuleOf(sheet, ".$ID$ .content ");
    EXPECT_NE(background.find("   width: " + a + "px;\r\n   height: " + a +
                              "px;\r\n   border-radius: " + std::to_string(c.radius) + "px;\r\n"),
              std::string::npos);
    const std::string button = RuleOf(sheet, ".$ID$-button ");
    EXPECT_NE(button.find("   height: " + a + "px;\r\n   width: " + a + "px;\r\n"), std::string::npos);
    // The list starts a pixels down, which leaves the button's square free above the first item,
    // and ends with a quarter of that below the last.
    EXPECT_NE(RuleOf(sheet, ".$ID$ ul ").find("   padding: " + a + "px 0 " + std::to_string(c.quarter) + "px 0;\r\n"),
              std::string::npos);
    // The icon column is as wide as the button, and the caption checked next starts one column and
    // 1em from the edge. Both must use the same length or captions would run into the icons.
    EXPECT_NE(RuleOf(sheet, ".$ID$ ul a::after ").find("   width: " + a + "px;\r\n"), std::string::npos);
    EXPECT_NE(RuleOf(sheet, ".$ID$ ul span ").find("   left: calc(" + a + "px + 1em);\r\n"), std::string::npos);
  }
}

TEST(OrbalisCssTest, IconSizeGivesBarThicknessAndOffsets) {
  struct Case {
    int iconSize;
    std::string thickness;
    std::string offset;
  };
  // Thickness is the icon size over 8 and the offset is the icon size over 3, both truncated: 31
  // gives 3 and 10, and 10 gives 1 and 3. A size of 3 has a thickness of 0, which is still written
  // as 0px.
  const Case cases[] = {{24, "3", "8"}, {10, "1", "3"}, {3, "0", "1"}, {31, "3", "10"}};
  for (const Case& c : cases) {
    CZelvoraExtension extension;
    extension.iconSize = c.iconSize;
    const std::string sheet = SheetOf(extension);
    SCOPED_TRACE("iconSize " + std::to_string(c.iconSize));
    // The selector list also ends in the text of the ::before selector looked up next, so RuleOf
    // has to match a complete line. A plain search for that shorter selector would land in this
    // rule.
    EXPECT_EQ(RuleOf(sheet, ".$ID$-button span, .$ID$-button span::after, .$ID$-button span::before "),
              Lines({".$ID$-button span, .$ID$-button span::after, .$ID$-button span::before ", "{",
                     "   position: absolute;", "   width: " + std::to_string(c.iconSize) + "px;",
                     "   height: " + c.thickness + "px;", "   background-color: #FFFFFF;", "}"}));
    // The two outer bars move by the same distance in opposite directions from the middle one,
    // upwards here with a minus sign and downwards in the ::after rule.
    EXPECT_EQ(RuleOf(sheet, ".$ID$-button span::before "),
              Lines({".$ID$-button span::before ", "{", "   transform: translateY(-" + c.offset + "px);", "}"}));
    EXPECT_EQ(RuleOf(sheet, ".$ID$-button span::after "),
              Lines({".$ID$-button span::after ", "{", "   transform: translateY(" + c.offset + "px);", "}"}));
  }
}

// 16 + 2 * 7 = 30. Both values differ from the defaults, so a height that ignored either one would
// not come to 30.
TEST(OrbalisCssTest, LinkHeightIsTheIconSizeAndPaddingAboveAndBelow) {
  CZelvoraExtension extension;
  extension.iconSize = 16;
  extension.padding = 7;
  const std::string sheet = SheetOf(extension);
  // A line height equal to the link's height centres a one-line caption vertically, so the two
  // must change together. The icon box checked next has the same height to stay level with the
  // caption.
  EXPECT_NE(RuleOf(sheet, ".$ID$ ul a").find("   height: 30px;\r\n   line-height: 30px;\r\n"), std::string::npos);
  EXPECT_NE(RuleOf(sheet, ".$ID$ ul a::after ").find("   height: 30px;\r\n"), std::string::npos);
  EXPECT_NE(RuleOf(sheet, ".$ID$ ul a::after ").find("   font-size: 16px;\r\n"), std::string::npos);
}

// The step is divided first and then multiplied by the item's index: 200 / 3 truncates to 66, and
// the third item starts at 2 * 66 = 132. Multiplying first would give 400 / 3 = 133.
TEST(OrbalisCssTest, ThreeItemsOverTwoHundredMillisecondsStartAtZeroSixtySixAndOneThirtyTwo) {
  CZelvoraExtension extension;
  extension.menuItems = {Item(u"Home", u""), Item(u"Blog", u""), Item(u"Contact", u"")};
  const std::string sheet = SheetOf(extension);
  const std::string stagger = Lines({
      ".$ID$.show ul li:nth-of-type(1) a::after,",
      ".$ID$.show ul li:nth-of-type(1) span ",
      "{",
      "   animation-delay: 0ms;",
      "}",
      ".$ID$.show ul li:nth-of-type(2) a::after,",
      ".$ID$.show ul li:nth-of-type(2) span ",
      "{",
      "   animation-delay: 66ms;",
      "}",
      ".$ID$.show ul li:nth-of-type(3) a::after,",
      ".$ID$.show ul li:nth-of-type(3) span ",
      "{",
      "   animation-delay: 132ms;",
      "}",
  });
  // These are the last lines of the rule for shown captions. Joining them to the stagger and to
  // the next selector proves that the delays stand exactly between those two rules, with nothing
  // else in the gap.
  const std::string before = Lines({"   transition: transform 0.2s;", "}"});
  EXPECT_NE(sheet.find(before + stagger + ".$ID$-button:hover ~ .content\r\n"), std::string::npos);
  // The icon and the caption of an item share one rule with two selectors, so three items give
  // three delays, not six.
  EXPECT_EQ(CountOf(sheet, "animation-delay"), 3u);
}

TEST(OrbalisCssTest, MenuWithoutItemsHasNoStaggerAndNoItemIcons) {
  CZelvoraExtension extension;
  // A new object already has five items, as the full sheet shows, so an empty menu has to be asked
  // for.
  extension.menuItems.clear();
  const std::string sheet = SheetOf(extension);
  // Both the icon rules and the stagger select by position, so the absence of this one word rules
  // out both.
  EXPECT_EQ(sheet.find("nth-of-type"), std::string::npos);
  EXPECT_NE(sheet.find(Lines({"   transition: transform 0.2s;", "}", ".$ID$-button:hover ~ .content"})),
            std::string::npos);
  // No icon at all: the sheet ends with the keyframes.
  EXPECT_TRUE(sheet.ends_with(Lines({"   to { opacity: 1; transform: translateX(0); }", "}"})));
}

// Positions count all items, not just those with an icon: the envelope is the second icon but
// belongs to the third item and must be written as nth-of-type(3). Numbering the icons alone would
// put it on "Blog".
TEST(OrbalisCssTest, IconRulesFollowItemPositionsWhileTheStaggerCoversEveryItem) {
  CZelvoraExtension extension;
  extension.menuItems = {Item(u"Home", u"home"), Item(u"Blog", u""), Item(u"Contact", u"envelope")};
  const std::string sheet = SheetOf(extension);
  const std::string icons = Lines({
      ".$ID$ ul li:nth-of-type(1) a::after",
      "{",
      "   content: \"\\f015\";",
      "}",
      ".$ID$ ul li:nth-of-type(3) a::after",
      "{",
      "   content: \"\\f0e0\";",
      "}",
  });
  EXPECT_NE(sheet.find("   background-color: #FFFFFF;\r\n}\r\n" + icons + ".$ID$ ul span \r\n"), std::string::npos);
  // The full selector is needed here, because the stagger legitimately names the second item in a
  // selector that contains .show.
  EXPECT_EQ(sheet.find(".$ID$ ul li:nth-of-type(2) a::after"), std::string::npos);
  for (const char* position : {"1", "2", "3"}) {
    EXPECT_NE(sheet.find(std::string(".$ID$.show ul li:nth-of-type(") + position + ") span \r\n"), std::string::npos);
  }
  // At least one item has an icon, so the closing rule for li i is present; the menu without items
  // above ends before it.
  EXPECT_TRUE(sheet.ends_with(Lines({"#$ID$ li i", "{", "   font-size: 13px;", "   width: 15px;", "}"})));
}

// Only 1 puts the captions right of the icons; 0 and 2 both put them left and give the same text.
// The offset names the side the column stands on, with 0px for the column because the box is
// empty.
TEST(OrbalisCssTest, AlignmentPutsCaptionsOnTheChosenSideOfTheIconColumn) {
  struct Case {
    int alignment;
    const char* textAlign;
    const char* offset;
    const char* hover;
  };
  const Case cases[] = {{0, "   text-align: right;", "   right: calc(0px + 1em);", "   transform: translateX(-5px);"},
                        {1, "   text-align: left;", "   left: calc(0px + 1em);", "   transform: translateX(5px);"},
                        {2, "   text-align: right;", "   right: calc(0px + 1em);", "   transform: translateX(-5px);"}};
  for (const Case& c : cases) {
    CZelvoraExtension extension;
    extension.alignment = c.alignment;
    const std::string sheet = SheetOf(extension);
    SCOPED_TRACE("alignment " + std::to_string(c.alignment));
    EXPECT_NE(RuleOf(sheet, ".$ID$ ul ").find(std::string(c.textAlign) + "\r\n   list-style: none;\r\n"),
              std::string::npos);
    EXPECT_NE(RuleOf(sheet, ".$ID$ ul span ")
                  .find(std::string("   top: 0;\r\n") + c.offset + "\r\n   white-space: nowrap;\r\n"),
              std::string::npos);
    // On hover a caption moves 5 pixels away from the icon column, so the sign follows the side:
    // minus for captions left of the column, plus for those right of it.
    EXPECT_EQ(RuleOf(sheet, ".$ID$.show ul a:hover span "), Lines({".$ID$.show ul a:hover span ", "{", c.hover, "}"}));
  }
}

// A caption ends 20 pixels and the caption gap before the edge of the screen on its side: the
// right edge (100vw from the page's left) for captions right of the icon column, which start
// one column and a gap right of the box's left; the left edge for captions left of it, which
// end a gap left of the column at the box's right.
TEST(OrbalisCssTest, CaptionsEndBeforeTheEdgeOfTheScreenOnTheirSide) {
  struct Case {
    int alignment;
    RECT box;
    const char* offset;
    const char* bound;
  };
  // The column is as wide as the smaller side: 56 for a box of 56 by 300 and 60 for one of 100 by
  // 60. On the left side the bound also adds the box's width less the column: 100 - 60 = 40 in the
  // fourth row, but 56 - 56 = 0 in the third.
  const Case cases[] = {
      {1, Box(40, 240, 96, 540), "   left: calc(56px + 1em);",
       "   max-width: calc(100vw - $LEFT$px - 56px - 1em - 20px);"},
      {1, Box(0, 0, 100, 60), "   left: calc(60px + 1em);",
       "   max-width: calc(100vw - $LEFT$px - 60px - 1em - 20px);"},
      {0, Box(288, 240, 344, 540), "   right: calc(56px + 1em);", "   max-width: calc($LEFT$px + 0px - 1em - 20px);"},
      {0, Box(0, 0, 100, 60), "   right: calc(60px + 1em);", "   max-width: calc($LEFT$px + 40px - 1em - 20px);"},
      {2, Box(10, 0, 74, 400), "   right: calc(64px + 1em);", "   max-width: calc($LEFT$px + 0px - 1em - 20px);"},
  };
  for (const Case& c : cases) {
    CZelvoraExtension extension;
    extension.alignment = c.alignment;
    extension.Move(&c.box);
    // The whole rule is compared because offset and bound must agree: both hold the same 1em gap,
    // and the hidden overflow with its ellipsis takes effect only through the bound. The starting
    // shift of -25px is the same for both sides.
    EXPECT_EQ(RuleOf(SheetOf(extension), ".$ID$ ul span "),
              Lines({".$ID$ ul span ", "{", "   display: block;", "   opacity: 0;", "   transform: translateX(-25px);",
                     "   position: absolute;", "   top: 0;", c.offset, "   white-space: nowrap;", c.bound,
                     "   overflow: hidden;", "   text-overflow: ellipsis;", "}"}))
        << c.bound;
  }
}

TEST(OrbalisCssTest, FontStyleChoosesWeightAndSlantOfTheCaptions) {
  struct Case {
    int fontStyle;
    const char* weight;
    const char* style;
  };
  // Captions are bold from 2 upwards and italic for exactly 1 and 3. That settles the values
  // outside the four styles: 4 is bold and upright, and -1 is plain.
  const Case cases[] = {{0, "normal", "normal"}, {1, "normal", "italic"}, {2, "bold", "normal"},
                        {3, "bold", "italic"},   {4, "bold", "normal"},   {-1, "normal", "normal"}};
  for (const Case& c : cases) {
    CZelvoraExtension extension;
    extension.fontStyle = c.fontStyle;
    // A family name with a space is written without quotes here, unlike the icon font's name,
    // which has them.
    extension.fontName = u"Trebuchet MS";
    SCOPED_TRACE("fontStyle " + std::to_string(c.fontStyle));
    EXPECT_NE(RuleOf(SheetOf(extension), ".$ID$ ul a")
                  .find(std::string("   font-family: Trebuchet MS;\r\n   font-weight: ") + c.weight +
                        ";\r\n   font-style: " + c.style + ";\r\n"),
              std::string::npos);
  }
}

TEST(OrbalisCssTest, CaptionFontSizeIsThePixelSizeOfTheBreakpointsPoints) {
  struct Case {
    int points;
    const char* pixels;
  };
  // No single factor gives these sizes. At 96 / 72 pixels to the point, 10 would be 13.33 but is
  // written as 13, 17 would be 22.67 but becomes 24, and 97 comes out as 12. Only 7 keeps a
  // decimal, as 9.3.
  const Case cases[] = {{10, "13"}, {7, "9.3"}, {17, "24"}, {97, "12"}};
  for (const Case& c : cases) {
    CZelvoraExtension extension;
    extension.fontSize = c.points;
    const std::string sheet = SheetOf(extension);
    EXPECT_NE(RuleOf(sheet, ".$ID$ ul a").find(std::string("   font-size: ") + c.pixels + "px;\r\n"), std::string::npos)
        << c.points;
    // The closing icon rules use the same size.
    EXPECT_NE(RuleOf(sheet, "#$ID$ li i").find(std::string("   font-size: ") + c.pixels + "px;\r\n"), std::string::npos)
        << c.points;
  }
}

TEST(OrbalisCssTest, ShadowIsWrittenOnlyWhenBlurOrAnOffsetIsSet) {
  CZelvoraExtension extension;
  // All three have to be zero before the shadow goes; the later steps set one offset at a time and
  // it comes back.
  extension.shadowBlur = 0;
  extension.shadowOffsetX = 0;
  extension.shadowOffsetY = 0;
  std::string sheet = SheetOf(extension);
  // The colon and space are part of the search on purpose: the transition line contains the word
  // box-shadow too, but followed by a duration.
  EXPECT_EQ(sheet.find("box-shadow: "), std::string::npos);
  EXPECT_EQ(sheet.find(".$ID$-button:hover ~ .content"), std::string::npos);
  // Only the shadow line drops out of this rule, since the open menu still needs its full height.
  // The hover rule holds nothing but the shadow, so it disappears as a whole.
  EXPECT_EQ(RuleOf(sheet, ".$ID$.show .content "), Lines({".$ID$.show .content ", "{", "   height: 100%;", "}"}));
  // The transition names box-shadow whether or not there is one.
  EXPECT_NE(sheet.find("   background: #424242;\r\n   transition: height 200ms, box-shadow 200ms linear;\r\n"),
            std::string::npos);

  extension.shadowOffsetY = 6;
  // Colours have red in the lowest byte: 0x00332211 is red 0x11 = 17, green 0x22 = 34 and blue
  // 0x33 = 51. The alpha of 128 out of 255 is written with two decimals as 0.50.
  extension.shadowColor = 0x00332211;
  extension.shadowAlpha = 128;
  sheet = SheetOf(extension);
  // The closed menu has a resting shadow of 0px 1px 4px that does not take the offset of 6 or the
  // blur of 0. The settings decide only whether it is there, and its colour.
  EXPECT_NE(RuleOf(sheet, ".$ID$ .content ").find("   box-shadow: 0px 1px 4px rgba(17,34,51,0.50);\r\n"),
            std::string::npos);
  // The open menu and the hovered button use the configured offsets and blur, so the two rules
  // must show the same shadow.
  EXPECT_EQ(RuleOf(sheet, ".$ID$.show .content "), Lines({".$ID$.show .content ", "{", "   height: 100%;",
                                                          "   box-shadow: 0px 6px 0px rgba(17,34,51,0.50);", "}"}));
  EXPECT_EQ(RuleOf(sheet, ".$ID$-button:hover ~ .content"),
            Lines({".$ID$-button:hover ~ .content", "{", "   box-shadow: 0px 6px 0px rgba(17,34,51,0.50);", "}"}));

  extension.shadowOffsetY = 0;
  // A negative offset counts as set, so the test for a shadow is "not zero" and not "greater than
  // zero". The color and alpha set above still apply, since the object is the same.
  extension.shadowOffsetX = -4;
  EXPECT_EQ(RuleOf(SheetOf(extension), ".$ID$-button:hover ~ .content"),
            Lines({".$ID$-button:hover ~ .content", "{", "   box-shadow: -4px 0px 0px rgba(17,34,51,0.50);", "}"}));
}

TEST(OrbalisCssTest, EasingNamesTheTimingFunctionOfBothTransitions) {
  struct Case {
    int easing;
    const char* timing;
  };
  // Values outside the known range, 6 and -1 here, give an empty name, and the line then ends in a
  // space and the semicolon. CSS allows the timing function to be left out and uses ease in that
  // case.
  const Case cases[] = {
      {0, "linear"}, {1, "ease"}, {4, "ease-in-out"}, {5, "cubic-bezier(0.680, -0.550, 0.265, 1.550)"},
      {6, ""},       {-1, ""}};
  for (const Case& c : cases) {
    CZelvoraExtension extension;
    extension.easing = c.easing;
    extension.duration = 350;
    const std::string sheet = SheetOf(extension);
    SCOPED_TRACE("easing " + std::to_string(c.easing));
    // A duration of 350 instead of the default 200 shows that it reaches all three places: the
    // height, the shadow and, in the next check, the bars of the button.
    EXPECT_NE(sheet.find(std::string("   transition: height 350ms, box-shadow 350ms ") + c.timing + ";\r\n"),
              std::string::npos);
    EXPECT_NE(sheet.find(std::string("   transition: transform 350ms ") + c.timing + ";\r\n"), std::string::npos);
  }
}

TEST(OrbalisCssTest, ColoursOfTheSettingsReachTheirRules) {
  CZelvoraExtension extension;
  // Red is the lowest byte, so 0x00112233 is written in the opposite order as #332211. The other
  // values below have three unequal parts or a single full one, so a swapped channel cannot go
  // unnoticed.
  extension.backColor = 0x00112233;
  extension.iconColor = 0x000000FF;
  extension.textColor = 0x00ABCDEF;
  extension.textHoverColor = 0x00010203;
  // The top byte is no part of the colour and must be dropped: 0xFF00FF00 is plain green, #00FF00.
  extension.iconHoverColor = 0xFF00FF00;
  const std::string sheet = SheetOf(extension);
  EXPECT_NE(RuleOf(sheet, ".$ID$ .content ").find("   background: #332211;\r\n"), std::string::npos);
  EXPECT_NE(RuleOf(sheet, ".$ID$ ul a").find("   color: #EFCDAB;\r\n"), std::string::npos);
  // One setting colours both the icon and the small bar beside it, so the same red is expected in
  // this rule and the next.
  EXPECT_NE(RuleOf(sheet, ".$ID$ ul a::after ").find("   color: #FF0000;\r\n"), std::string::npos);
  EXPECT_NE(RuleOf(sheet, ".$ID$ ul a::before ").find("   background-color: #FF0000;\r\n"), std::string::npos);
  EXPECT_EQ(RuleOf(sheet, ".$ID$.show ul a:hover "), Lines({".$ID$.show ul a:hover ", "{", "   color: #030201;", "}"}));
  EXPECT_EQ(RuleOf(sheet, ".$ID$.show ul a:hover::after "),
            Lines({".$ID$.show ul a:hover::after ", "{", "   color: #00FF00;", "}"}));
}

TEST(OrbalisCssTest, IconColumnNamesTheIconFontOnlyInFontMode) {
  struct Case {
    const char16_t* family;
    BOOL svg;
    const char* line;
  };
  // "Font Awesome" is turned into the name without a space, which the second row passes directly.
  // The match is by exact letter case: "font awesome" goes into the sheet unchanged.
  const Case cases[] = {{u"Font Awesome", FALSE, "   font-family: \"FontAwesome\";\r\n"},
                        {u"FontAwesome", FALSE, "   font-family: \"FontAwesome\";\r\n"},
                        {u"Material Icons", FALSE, "   font-family: \"Material Icons\";\r\n"},
                        {u"font awesome", FALSE, "   font-family: \"font awesome\";\r\n"}};
  for (const Case& c : cases) {
    CZelvoraExtension extension;
    extension.iconFontFamily = c.family;
    extension.publishIconsAsSvg = c.svg;
    EXPECT_NE(RuleOf(SheetOf(extension), ".$ID$ ul a::after ")
                  .find(std::string("   color: #FFFFFF;\r\n") + c.line + "   font-size: 24px;\r\n"),
              std::string::npos)
        << c.line;
  }
  CZelvoraExtension extension;
  extension.publishIconsAsSvg = TRUE;
  // The colour and size lines must be neighbours here. In font mode the family stands between
  // them, so this one search shows that no font is named once icons are images.
  EXPECT_NE(RuleOf(SheetOf(extension), ".$ID$ ul a::after ").find("   color: #FFFFFF;\r\n   font-size: 24px;\r\n"),
            std::string::npos);
}

TEST(OrbalisCssTest, ItemIconsAreFoundWithoutRegardToLetterCase) {
  CZelvoraExtension extension;
  // "HOME" gives the same U+F015 as "home". This holds for icons written as characters; images of
  // a library family are looked up by exact name, as a later test shows.
  extension.menuItems = {Item(u"Home", u"HOME"), Item(u"Keys", u"Key")};
  const std::string sheet = SheetOf(extension);
  EXPECT_NE(sheet.find(Lines({".$ID$ ul li:nth-of-type(1) a::after", "{", "   content: \"\\f015\";", "}"})),
            std::string::npos);
  EXPECT_NE(sheet.find(Lines({".$ID$ ul li:nth-of-type(2) a::after", "{", "   content: \"\\f084\";", "}"})),
            std::string::npos);
}

TEST(OrbalisCssTest, IconMissingFromTheMapGivesAnEmptyContentString) {
  CZelvoraExtension extension;
  // The name is not empty, so the item keeps its rule even though the lookup finds nothing.
  extension.menuItems = {Item(u"Home", u"no-such-icon")};
  // An escaped closing quote would leave the string open; the item shows no glyph instead.
  EXPECT_NE(SheetOf(extension).find(Lines({".$ID$ ul li:nth-of-type(1) a::after", "{", "   content: \"\";", "}"})),
            std::string::npos);
}

TEST(OrbalisCssTest, FallbackGlyphsAreWrittenAsEscapesOfTheirCodePoints) {
  const TemporaryFolder library("zv-icons");
  CZelvoraExtension extension;
  // Nothing is written into this folder, so the family has no map here. The expected escape is
  // then the code of the one character that makes up the icon's name: "~" is 0x7E and "7" is 0x37.
  extension.fontLibraryFolder = library.Folder();
  extension.iconFontFamily = u"Plain Symbols";
  extension.menuItems = {Item(u"Tilde", u"~"),  Item(u"Letter", u"a"),     Item(u"Digit", u"7"),
                         Item(u"Quote", u"\""), Item(u"Backslash", u"\\"), Item(u"Brace", u"}")};
  const std::string sheet = SheetOf(extension);
  struct Case {
    const char* position;
    const char* escape;
  };
  // A hexadecimal digit after a bare backslash would name another code point; a quote or a
  // backslash would end or swallow the string.
  const Case cases[] = {{"1", "\\7e "}, {"2", "\\61 "}, {"3", "\\37 "}, {"4", "\\22 "}, {"5", "\\5c "}, {"6", "\\7d "}};
  // The space after the digits is part of the escape: CSS reads up to six hexadecimal digits and
  // swallows one space that ends them, so nothing extra is displayed.
  for (const Case& c : cases) {
    EXPECT_NE(sheet.find(Lines({std::string(".$ID$ ul li:nth-of-type(") + c.position + ") a::after", "{",
                                std::string("   content: \"") + c.escape + "\";", "}"})),
              std::string::npos)
        << c.escape;
  }
}

TEST(OrbalisCssTest, MapFileCodesAreWrittenWholeAndOnlyTheFirstEntryOfANameCounts) {
  const TemporaryFolder library("zv-icons");
  // In the map the key is the code and the value holds the icon's name. The keys cover five
  // digits, capitals, two digits, a 0x prefix, leading zeros and a code with other text behind it.
  library.Write("Emoji Icons/icons.json", R"({"icons": {
      "1f600": {"name": "grin"},
      "E00A": {"name": "upper"},
      "2a": {"name": "short"},
      "0xe002": {"name": "prefixed"},
      "0000e003": {"name": "padded"},
      "e001\"; } body { display: none": {"name": "sneaky"},
      "e100": {"name": "twice"},
      "e101": {"name": "Twice"}
  }})");
  // The eight digits of "0000e003" exceed the six that a CSS escape takes, which would read 0000e0
  // and leave 03 as text, so the number is written again as e003. For "sneaky" only the leading
  // e001 is used and the rest of the key does not reach the sheet.
  CZelvoraExtension extension;
  extension.fontLibraryFolder = library.Folder();
  extension.iconFontFamily = u"Emoji Icons";
  struct Case {
    const char16_t* icon;
    const char* content;
  };
  // Digits that a CSS escape reads as the code stay as the map writes them; any other code is
  // written as the escape of the number it reads as.
  const Case cases[] = {{u"grin", "\\1f600"},  {u"upper", "\\E00A"},  {u"short", "\\2a"},  {u"prefixed", "\\e002"},
                        {u"padded", "\\e003"}, {u"sneaky", "\\e001"}, {u"TWICE", "\\e100"}};
  // The items of a new object have to go first, or the positions counted below would start with
  // them.
  extension.menuItems.clear();
  // Each icon sits at the same index as its row. "TWICE" matches both of the last two names when
  // case is ignored, and e100 is expected because it comes first.
  for (const Case& c : cases) extension.menuItems.push_back(Item(u"Item", c.icon));
  const std::string sheet = SheetOf(extension);
  int position = 0;
  for (const Case& c : cases) {
    // The position is raised before use, since nth-of-type counts from 1.
    EXPECT_NE(sheet.find(Lines({".$ID$ ul li:nth-of-type(" + std::to_string(++position) + ") a::after", "{",
                                std::string("   content: \"") + c.content + "\";", "}"})),
              std::string::npos)
        << c.content;
  }
  // Looks for the text itself, wherever it might stand, beyond the exact rule compared for that
  // item.
  EXPECT_EQ(sheet.find("body {"), std::string::npos);
}

// Inline SVG with the Font Awesome font of the system.
class OrbalisSvgCssTest : public ::testing::Test {
 protected:
  // Runs before each test body with a new extension, so the tests share the setup but no state.
  // They may still replace the family, the folder or the items before asking for a sheet.
  OrbalisSvgCssTest() {
    extension.fontAwesomeFolder = FontAwesomeFolder();
    extension.publishIconsAsSvg = TRUE;
  }

  // The image line for the icon's own outline in the colour given without "#".
  std::string ImageLine(const CString& identifier, const std::string& color) {
    // GetIconSVGPath can overwrite both numbers, and the view box below has to show what it left
    // in them. The path is therefore fetched in a statement of its own before the string is put
    // together.
    int width = 240;
    int height = 240;
    const std::string path = extension.GetIconSVGPath(identifier, width, height).ToUtf8();
    // The image stands inside a quoted URL, so "<", ">" and "#" are written as %3C, %3E and %23; a
    // bare "#" would start a fragment and cut the image off. Attributes use single quotes because
    // a double quote would end the URL. No line end is added; callers do that.
    return "   background-image: url(\"data:image/svg+xml;charset=utf8,%3Csvg xmlns='http://www.w3.org/2000/svg' "
           "fill='%23" +
           color + "' viewBox='0 0 " + std::to_string(width) + " " + std::to_string(height) + "'%3E%3Cpath d='" + path +
           "'/%3E%3C/svg%3E\");";
  }

  // ImageLine asks this same object, so it answers for the family and folder set at that moment.
  // Calls made before and after a change can differ.
  CZelvoraExtension extension;
};

TEST_F(OrbalisSvgCssTest, EachItemIconIsAnImageInTheIconColourAndAnotherInTheHoverColour) {
  // Stops at once when the font is not installed, instead of failing later with long and puzzling
  // differences between paths.
  ASSERT_TRUE(std::filesystem::exists(kFontAwesomeFontFile));
  extension.menuItems = {Item(u"Home", u"home"), Item(u"Blog", u""), Item(u"Contact", u"envelope")};
  // Starting from 0 shows that the call itself fills in the size. The result is at least 240, ten
  // units for each pixel of the icon size of 24.
  int width = 0;
  int height = 0;
  const CString homePath = extension.GetIconSVGPath(u"home", width, height);
  // An empty path would also fit into the expected rules below, so without this check the test
  // could pass with blank images. A drawn SVG path begins with M, the command that moves to the
  // starting point.
  ASSERT_FALSE(homePath.IsEmpty());
  EXPECT_EQ(homePath.GetAt(0), u'M');
  EXPECT_GE(width, 240);
  EXPECT_GE(height, 240);

  // The hover rule contains only the other image; repeat, position and size stay in force from the
  // first rule. The colour is baked into the image, so a second one is needed where font mode just
  // changes the color property.
  const std::string expected = Lines({
      ".$ID$ ul li:nth-of-type(1) a::after",
      "{",
      "   content: '';",
      ImageLine(u"home", "FFFFFF"),
      "   background-repeat: no-repeat;",
      "   background-position: center center;",
      "   background-size: 32px 32px;",
      "}",
      ".$ID$ ul li:nth-of-type(1) a:hover::after",
      "{",
      ImageLine(u"home", "DEDEDE"),
      "}",
      ".$ID$ ul li:nth-of-type(3) a::after",
      "{",
      "   content: '';",
      ImageLine(u"envelope", "FFFFFF"),
      "   background-repeat: no-repeat;",
      "   background-position: center center;",
      "   background-size: 32px 32px;",
      "}",
      ".$ID$ ul li:nth-of-type(3) a:hover::after",
      "{",
      ImageLine(u"envelope", "DEDEDE"),
      "}",
  });
  const std::string sheet = SheetOf(extension);
  // The image rules stand in the same place as the character rules of font mode: after the small
  // bar and before the captions.
  EXPECT_NE(sheet.find("   background-color: #FFFFFF;\r\n}\r\n" + expected + ".$ID$ ul span \r\n"), std::string::npos);
  // The selector is cut off after "a" so that it covers both the plain and the hover rule of the
  // item without an icon.
  EXPECT_EQ(sheet.find(".$ID$ ul li:nth-of-type(2) a"), std::string::npos);
  // The closing icon rules are those of inline SVG.
  EXPECT_NE(sheet.find("   to { opacity: 1; transform: translateX(0); }\r\n}\r\n.$ID$-icon\r\n{\r\n"),
            std::string::npos);
  EXPECT_EQ(sheet.find("font-family: \"FontAwesome\""), std::string::npos);
}

TEST_F(OrbalisSvgCssTest, IconsWithoutAnOutlineGiveAnEmptyImageOfTheEmSquare) {
  // The view box is ten times the icon size, 160, and the size on the page is 16 * 4 / 3 = 21.33,
  // written as 21px. The color 0x00563412 has red in the low byte and becomes 123456.
  extension.iconSize = 16;
  extension.iconColor = 0x00563412;
  extension.menuItems = {Item(u"Nothing", u"no-such-icon")};
  EXPECT_NE(SheetOf(extension).find(Lines(
                {".$ID$ ul li:nth-of-type(1) a::after", "{", "   content: '';",
                 "   background-image: url(\"data:image/svg+xml;charset=utf8,%3Csvg xmlns='http://www.w3.org/2000/svg' "
                 "fill='%23123456' viewBox='0 0 160 160'%3E%3Cpath d=''/%3E%3C/svg%3E\");",
                 "   background-repeat: no-repeat;", "   background-position: center center;",
                 "   background-size: 21px 21px;", "}"})),
            std::string::npos);
}

// The sheet reads a library family's map once for all its icons: each image is still the
// outline the icon names exactly, and a name the map lacks draws U+F100.
TEST_F(OrbalisSvgCssTest, ImagesOfALibraryFamilyAreTheOutlinesItsMapNamesExactly) {
  const TemporaryFolder library("zv-icons");
  library.CopyIn(kFontAwesomeFontFile, "Awesome Copy/copy.ttf");
  // Both codes exist in the copied font under its usual names; only the names "house" and "mail"
  // come from this map. A correct image therefore shows that the map was read.
  library.Write("Awesome Copy/map.json", R"({"icons": {"f015": {"name": "house"}, "f0e0": {"name": "mail"}}})");
  extension.fontLibraryFolder = library.Folder();
  extension.iconFontFamily = u"Awesome Copy";
  extension.menuItems = {Item(u"Home", u"house"), Item(u"Mail", u"mail"), Item(u"Other", u"House")};
  // The sheet is made first, from one reading of the map for three icons, and then compared with
  // paths fetched one at a time.
  const std::string sheet = SheetOf(extension);
  for (const CString icon : {u"house", u"mail", u"House"}) {
    // Makes sure that something is drawn. Two empty images would be equal and would make the
    // comparison below meaningless.
    ASSERT_NE(ImageLine(icon, "FFFFFF").find("%3Cpath d='M"), std::string::npos) << icon.ToUtf8();
    EXPECT_NE(sheet.find("   content: '';\r\n" + ImageLine(icon, "FFFFFF") + "\r\n"), std::string::npos)
        << icon.ToUtf8();
  }
  // "House" is not "house": the map has no such name, so it draws what an unknown name draws.
  EXPECT_EQ(ImageLine(u"House", "FFFFFF"), ImageLine(u"garage", "FFFFFF"));
  // Completes the check before it: if all names drew the same picture, that equality would hold
  // without proving anything.
  EXPECT_NE(ImageLine(u"House", "FFFFFF"), ImageLine(u"house", "FFFFFF"));
}

// Images are kept from sheet to sheet while the font file stays as it is; another font put in
// its place is drawn from, even when it keeps the file's time.
TEST_F(OrbalisSvgCssTest, ImagesFollowTheFontFileWhenItIsReplaced) {
  const TemporaryFolder library("zv-icons");
  library.CopyIn(kFontAwesomeFontFile, "Swapped/font.ttf");
  library.Write("Swapped/map.json", R"({"icons": {"f015": {"name": "house"}}})");
  extension.fontLibraryFolder = library.Folder();
  extension.iconFontFamily = u"Swapped";
  extension.menuItems = {Item(u"Home", u"house")};
  // Taken before the file is replaced, because ImageLine draws from whatever font is in the folder
  // when it is called.
  const std::string awesome = ImageLine(u"house", "FFFFFF");
  ASSERT_NE(awesome.find("%3Cpath d='M"), std::string::npos);
  EXPECT_NE(SheetOf(extension).find(awesome), std::string::npos);
  // Asks again without a change in between: an image that was kept must be the same as one that
  // was just drawn.
  EXPECT_NE(SheetOf(extension).find(awesome), std::string::npos);

  const std::filesystem::path font = library.Path() / "Swapped" / "font.ttf";
  // The old time is read before the copy and put back after it, so a comparison of file times
  // alone would take the new font for the old one.
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(font);
  library.CopyIn(kMaterialIconsFontFile, "Swapped/font.ttf");
  std::filesystem::last_write_time(font, time);
  // The name stays "house" while its code changes to one that the new font has. Family, item and
  // file names are as before, so only the contents tell the two apart.
  library.Write("Swapped/map.json", R"({"icons": {"e88a": {"name": "house"}}})");
  const std::string material = ImageLine(u"house", "FFFFFF");
  // If both fonts gave the same picture, the last check would pass even with an old image, so the
  // test stops here in that case.
  ASSERT_NE(material, awesome);
  EXPECT_NE(SheetOf(extension).find(material), std::string::npos);
}

TEST_F(OrbalisSvgCssTest, IconSizeScalesTheImageBackToPixels) {
  // 7 * 4 / 3 = 9.33 is written as 9.3px, keeping a decimal that the 21px for a size of 16 does
  // not have. Width and height are equal, so the image is scaled into a square.
  extension.iconSize = 7;
  extension.menuItems = {Item(u"Home", u"home")};
  EXPECT_NE(SheetOf(extension).find("   background-size: 9.3px 9.3px;\r\n"), std::string::npos);
}

}  // namespace
