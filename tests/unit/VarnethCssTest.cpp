// The Varneth style sheet: the whole sheet of a new object, and each rule that the settings
// change, written out rule by rule.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "tests/support/OutputText.h"
#include "varneth/CZelvoraExtension.h"

namespace {

using varneth::CZelvoraExtension;

// Rules by their number in the sheet; the sheet is the rules in ascending order.
using Rules = std::map<int, std::string>;

// A map runs through its keys in ascending order, so a rule that a test adds later, such as 16,
// still lands between 15 and 17.
std::string Sheet(const Rules& rules) {
  std::string text;
  for (const auto& [number, rule] : rules) text += rule;
  return text;
}

// Rule 9 with the font of the captions, and the rule of the caption's place that follows it.
std::string CaptionRule(const std::string& family, const std::string& size, const std::string& weight,
                        const std::string& slant) {
  // The arguments are whole declaration lines with their indent, not bare values. Rule 9 repeats a
  // selector of rule 6, and its width of 0 beats the 48px there only because it comes later. With
  // overflow hidden, that zero width keeps the caption out of sight until rule 10 widens it.
  return Lines({"#$ID$ ul li a span ", "{", family, size, weight, slant, "   width: 0;", "   position: absolute;",
                "   top: 0;", "   left: 0;", "   overflow: hidden;", "   pointer-events: none;", "}"}) +
         Lines({"#$ID$ ul li a li:last-child ", "{", "   position: relative;", "}"});
}

// Rule 10: the caption under the mouse or the keyboard's focus.
std::string ShownCaptionRule(const std::string& width, const std::string& padding) {
  // The pseudo-classes make these selectors stronger than that of rule 9, so this width wins while
  // the item is hovered or its link has visible focus. The z-index lifts the shown caption over
  // its neighbours.
  return Lines(
      {"#$ID$ ul li a:hover span,", "#$ID$ ul li a:focus-visible span ", "{", width, padding, "   z-index: 1;", "}"});
}

// The rules of a new object in a 48 x 48 box. Rules 16 and 26 are absent: the hover colours
// equal the normal ones.
Rules NewObjectRules() {
  // The icon rules follow from the box side of 48, the icon width of 24 and a fifth of that width,
  // 4.8. The bar height is 4.8 rounded to 5, the margins are (48 - 24) / 2 = 12 and (48 - 4.8) / 2
  // = 21.6 cut to 21, and the shifts are 4.8 and twice that, 9.6. $ID$, $LEFT$ and $TOP$ stay in
  // the sheet as placeholders.
  return {
      // The row stands just below its trigger, above the page.
      {1, Lines({"#$ID$", "{", "   opacity: 0;", "   visibility: hidden;", "   position: absolute;",
                 "   left: $LEFT$px;", "   top: $TOP$px;", "   z-index: 9998;", "   pointer-events: none;", "}"})},
      // Only its links take clicks.
      {2, Lines({"#$ID$-button:checked ~ #$ID$ ", "{", "   opacity: 1;", "   visibility: visible;", "}"}) +
              Lines({"#$ID$ a", "{", "   pointer-events: auto;", "}"})},
      {3,
       Lines({"#$ID$-label", "{", "   position: absolute;", "   left: $LEFT$px;", "   top: $TOP$px;", "   width: 48px;",
              "   height: 48px;", "   font-size: 30px;", "   cursor: pointer;", "   z-index: 9999;", "}"})},
      {4, Lines({"#$ID$-button", "{", "   display: none;", "}"})},
      {5, Lines({"#$ID$,", "#$ID$ ul li a span ", "{", "   -webkit-transition: all 200ms linear;",
                 "   -moz-transition: all 200ms linear;", "   -ms-transition: all 200ms linear;",
                 "   transition: all 200ms linear;", "}"})},
      {6, Lines({"#$ID$-label,", "#$ID$ ul li a i,", "#$ID$ ul li a span ", "{", "   line-height: 48px;",
                 "   text-align: center;", "   width: 48px;", "   height: 48px;", "}"})},
      // The lists hold their floats without clipping a caption drawn over the items after it.
      {7, Lines({"#$ID$ ul ", "{", "   list-style: none;", "   display: flow-root;", "   padding: 0;", "   margin: 0;",
                 "}"})},
      {8, Lines({"#$ID$ ul li a i ", "{", "   font-size: 32px;", "}"})},
      // The caption is drawn over the items beside it, from its place after the icon, so that
      // it moves none of them.
      {9, CaptionRule("   font-family: Arial;", "   font-size: 13px;", "   font-weight: normal;",
                      "   font-style: normal;")},
      {10, ShownCaptionRule("   width: 100px;", "   padding: 0 10px 0 10px;")},
      {11, Lines({"#$ID$ ul li.active a span ", "{", "   padding: 0 10px 0 10px;", "}"})},
      {12, Lines({"#$ID$ ul li,", "#$ID$ ul li a span ", "{", "   float: left;", "}"})},
      // The row waits behind the trigger.
      {13, Lines({"#$ID$", "{", "   margin-left: 0;", "}"})},
      {14, Lines({"#$ID$-button:checked ~ #$ID$", "{", "   margin-left: 48px;", "}"})},
      {15, Lines({"#$ID$-label,", "#$ID$ ul li a ul li i ", "{", "   background: #424242;",
                  "   border: 0px solid #424242;", "   color: #FFFFFF;", "}"})},
      {17, Lines({"#$ID$ ul li a span ", "{", "   color: #FFFFFF;", "   background-color: #424242;", "}"})},
      {18, Lines({".$ID$-menu-icon, .$ID$-menu-icon::before, .$ID$-menu-icon::after", "{",
                  "   -webkit-transition: all 200ms linear;", "   -moz-transition: all 200ms linear;",
                  "   -ms-transition: all 200ms linear;", "   transition: all 200ms linear;", "}"})},
      {19, Lines({".$ID$-menu-icon", "{", "   background-color: #FFFFFF;", "   width: 24px;", "   height: 5px;",
                  "   margin-left: 12px;", "   margin-top: 21px;", "   position: absolute;", "   left: 0;",
                  "   top: 0;", "}"})},
      {20, Lines({".$ID$-menu-icon::before, .$ID$-menu-icon::after ", "{", "   background-color: #FFFFFF;",
                  "   content: \"\";", "   display: block;", "   height: 5px;", "   width: 24px;", "}"})},
      {21, Lines({".$ID$-menu-icon::before ", "{", "   -webkit-transform: translateY(-9.6px);",
                  "   -ms-transform: translateY(-9.6px);", "   transform: translateY(-9.6px);", "}"})},
      {22, Lines({".$ID$-menu-icon::after ", "{", "   -webkit-transform: translateY(4.8px);",
                  "   -ms-transform: translateY(4.8px);", "   transform: translateY(4.8px);", "}"})},
      {23, Lines({"#$ID$-button:checked ~ label.open span.$ID$-menu-icon", "{", "   background: transparent;", "}"})},
      {24, Lines({"#$ID$-button:checked ~ label.open span.$ID$-menu-icon::before", "{",
                  "   -webkit-transform: translateY(0px) rotate(-45deg);",
                  "   -ms-transform: translateY(0px) rotate(-45deg);", "   transform: translateY(0px) rotate(-45deg);",
                  "}"})},
      {25, Lines({"#$ID$-button:checked ~ label.open span.$ID$-menu-icon::after", "{",
                  "   -webkit-transform: translateY(-4.8px) translateX(0px) rotate(45deg);",
                  "   -ms-transform: translateY(-4.8px) translateX(0px) rotate(45deg);",
                  "   transform: translateY(-4.8px) translateX(0px) rotate(45deg);", "}"})},
  };
}

// A new object placed in the box.
struct PlacedMenu {
  // The box is set here, before a test changes any setting. The sheet is made anew on each call of
  // Css(), so settings changed after the move, or between two calls, still show in it.
  explicit PlacedMenu(RECT box = RECT{0, 0, 48, 48}) { extension.Move(&box); }
  std::string Css() { return extension.GetCSS().ToUtf8(); }
  CZelvoraExtension extension;
};

TEST(VarnethCssTest, NewObjectInA48PixelBoxGivesTheWholeSheetExactly) {
  PlacedMenu menu;
  // The texts are compared whole, so blanks at line ends and the order of the rules count too.
  EXPECT_EQ(menu.Css(), Sheet(NewObjectRules()));
}

TEST(VarnethCssTest, SmallerSideOfTheBoxSizesTheTriggerTheItemsAndTheSlide) {
  // Left, top, right, bottom: a box 100 wide and 40 high, so 40 is the side that counts. Its
  // position 10, 20 does not show in the sheet, where the placeholders stand.
  PlacedMenu menu(RECT{10, 20, 110, 60});
  Rules rules = NewObjectRules();
  rules[3] =
      Lines({"#$ID$-label", "{", "   position: absolute;", "   left: $LEFT$px;", "   top: $TOP$px;", "   width: 40px;",
             "   height: 40px;", "   font-size: 30px;", "   cursor: pointer;", "   z-index: 9999;", "}"});
  rules[6] = Lines({"#$ID$-label,", "#$ID$ ul li a i,", "#$ID$ ul li a span ", "{", "   line-height: 40px;",
                    "   text-align: center;", "   width: 40px;", "   height: 40px;", "}"});
  // The row slides out by exactly one trigger width, so it has to follow the side as well.
  rules[14] = Lines({"#$ID$-button:checked ~ #$ID$", "{", "   margin-left: 40px;", "}"});
  // (40 - 24) / 2 and (40 - 4.8) / 2 truncated.
  rules[19] = Lines({".$ID$-menu-icon", "{", "   background-color: #FFFFFF;", "   width: 24px;", "   height: 5px;",
                     "   margin-left: 8px;", "   margin-top: 17px;", "   position: absolute;", "   left: 0;",
                     "   top: 0;", "}"});
  EXPECT_EQ(menu.Css(), Sheet(rules));
}

TEST(VarnethCssTest, WithoutAnimationOnlyTheSlideTransitionsGo) {
  PlacedMenu menu;
  menu.extension.animation = 0;
  Rules rules = NewObjectRules();
  // Rule 5 eases the row's move from rule 13 to rule 14 and the captions' widening. Without it
  // they jump to their new state, while rule 18 still animates the bars of the icon.
  rules.erase(5);
  EXPECT_EQ(menu.Css(), Sheet(rules));
}

TEST(VarnethCssTest, EasingOutsideTheListLeavesTheTimingFunctionEmpty) {
  PlacedMenu menu;
  // The list ends at index 5. The name comes back empty and the rest of the declaration stays,
  // which leaves the blank before the semicolon; CSS then uses its default timing, ease.
  menu.extension.easing = 7;
  Rules rules = NewObjectRules();
  rules[5] =
      Lines({"#$ID$,", "#$ID$ ul li a span ", "{", "   -webkit-transition: all 200ms ;",
             "   -moz-transition: all 200ms ;", "   -ms-transition: all 200ms ;", "   transition: all 200ms ;", "}"});
  EXPECT_EQ(menu.Css(), Sheet(rules));
}

TEST(VarnethCssTest, EasingAndDurationReachTheSlideButTheIconAlwaysTurnsLinearly) {
  PlacedMenu menu;
  // Index 5 is the last entry, the cubic-bezier curve.
  menu.extension.easing = 5;
  menu.extension.duration = 350;
  Rules rules = NewObjectRules();
  // Ends with the semicolon, as it closes each of the four declarations.
  const std::string bezier = "350ms cubic-bezier(0.680, -0.550, 0.265, 1.550);";
  rules[5] = Lines({"#$ID$,", "#$ID$ ul li a span ", "{", "   -webkit-transition: all " + bezier,
                    "   -moz-transition: all " + bezier, "   -ms-transition: all " + bezier,
                    "   transition: all " + bezier, "}"});
  // The duration goes into both rules, the easing only into rule 5.
  rules[18] = Lines({".$ID$-menu-icon, .$ID$-menu-icon::before, .$ID$-menu-icon::after", "{",
                     "   -webkit-transition: all 350ms linear;", "   -moz-transition: all 350ms linear;",
                     "   -ms-transition: all 350ms linear;", "   transition: all 350ms linear;", "}"});
  EXPECT_EQ(menu.Css(), Sheet(rules));
}

TEST(VarnethCssTest, GetEasingIndexesTheSharedList) {
  CZelvoraExtension extension;
  const char* const expected[] = {"linear",   "ease",        "ease-in",
                                  "ease-out", "ease-in-out", "cubic-bezier(0.680, -0.550, 0.265, 1.550)"};
  for (int index = 0; index < 6; ++index) {
    extension.easing = index;
    EXPECT_EQ(extension.GetEasing().ToUtf8(), expected[index]);
  }
  // An index below the list gives an empty text, like one beyond it, instead of reading outside
  // the list.
  extension.easing = -1;
  EXPECT_EQ(extension.GetEasing(), u"");
}

TEST(VarnethCssTest, ItemWidthGetsPixelsOnlyWithoutAUnitOfItsOwn) {
  // The setting is free text. A number alone gets px, while a text with one of the units shown, or
  // auto, is kept as it is. The comparison heeds case, so "Auto" and "12PX" count as having no
  // unit and get px added.
  const struct {
    const char16_t* width;
    const char* declaration;
  } cases[] = {
      {u"100", "   width: 100px;"},   {u"50%", "   width: 50%;"},     {u"10em", "   width: 10em;"},
      {u"12pt", "   width: 12pt;"},   {u"12px", "   width: 12px;"},   {u"auto", "   width: auto;"},
      {u"Auto", "   width: Autopx;"}, {u"12PX", "   width: 12PXpx;"}, {u"3rem", "   width: 3rem;"},
      {u"", "   width: px;"},
  };
  for (const auto& c : cases) {
    // A new object for each case, so that nothing set for one reaches the next.
    PlacedMenu menu;
    menu.extension.itemWidth = c.width;
    Rules rules = NewObjectRules();
    // Only the shown caption takes this width; in rule 9 it stays 0.
    rules[10] = ShownCaptionRule(c.declaration, "   padding: 0 10px 0 10px;");
    EXPECT_EQ(menu.Css(), Sheet(rules)) << c.declaration;
  }
}

TEST(VarnethCssTest, PaddingsOfAShownCaptionGoRightThenLeft) {
  PlacedMenu menu;
  // Two different values show the order: the CSS shorthand goes top, right, bottom, left, so the
  // right padding of 16 comes second and the left one of 4 last.
  menu.extension.paddingLeft = 4;
  menu.extension.paddingRight = 16;
  Rules rules = NewObjectRules();
  rules[10] = ShownCaptionRule("   width: 100px;", "   padding: 0 16px 0 4px;");
  // The caption of an active item gets the same paddings by a rule of its own, so the two rules
  // have to change together.
  rules[11] = Lines({"#$ID$ ul li.active a span ", "{", "   padding: 0 16px 0 4px;", "}"});
  EXPECT_EQ(menu.Css(), Sheet(rules));
}

TEST(VarnethCssTest, FontStyleSetsWeightAndSlantOfTheCaptions) {
  // The style is a number from a list, not a set of flags: 1 and 3 are italic, and 2 and above are
  // bold. As flags, -1 would be bold and italic, but it gives neither.
  const struct {
    int style;
    const char* weight;
    const char* slant;
  } cases[] = {
      {0, "   font-weight: normal;", "   font-style: normal;"},
      {1, "   font-weight: normal;", "   font-style: italic;"},
      {2, "   font-weight: bold;", "   font-style: normal;"},
      {3, "   font-weight: bold;", "   font-style: italic;"},
      {4, "   font-weight: bold;", "   font-style: normal;"},
      {-1, "   font-weight: normal;", "   font-style: normal;"},
  };
  for (const auto& c : cases) {
    PlacedMenu menu;
    menu.extension.fontStyle = c.style;
    // The family name goes into the sheet without quotes, blank included.
    menu.extension.fontName = u"Trebuchet MS";
    // The setting is not the pixel size itself: 17 comes out as 24px.
    menu.extension.fontSize = 17;
    Rules rules = NewObjectRules();
    rules[9] = CaptionRule("   font-family: Trebuchet MS;", "   font-size: 24px;", c.weight, c.slant);
    EXPECT_EQ(menu.Css(), Sheet(rules)) << c.style;
  }
}

TEST(VarnethCssTest, FixedPositionPinsTheListAndTheTrigger) {
  PlacedMenu menu;
  // The row and its trigger have to switch together, or one would scroll away with the page while
  // the other stays.
  menu.extension.fixedPosition = TRUE;
  Rules rules = NewObjectRules();
  rules[1] = Lines({"#$ID$", "{", "   opacity: 0;", "   visibility: hidden;", "   position: fixed;",
                    "   left: $LEFT$px;", "   top: $TOP$px;", "   z-index: 9998;", "   pointer-events: none;", "}"});
  rules[3] =
      Lines({"#$ID$-label", "{", "   position: fixed;", "   left: $LEFT$px;", "   top: $TOP$px;", "   width: 48px;",
             "   height: 48px;", "   font-size: 30px;", "   cursor: pointer;", "   z-index: 9999;", "}"});
  EXPECT_EQ(menu.Css(), Sheet(rules));
}

TEST(VarnethCssTest, ColoursOfTheTriggerItemsAndCaptions) {
  PlacedMenu menu;
  // Each hover colour is set equal to its normal colour, which keeps rules 16 and 26 out of the
  // sheet.
  menu.extension.buttonBackColor = RGB(0x11, 0x22, 0x33);
  menu.extension.backHoverColor = RGB(0x11, 0x22, 0x33);
  // A COLORREF holds red in its lowest byte, so this value is 0xEFCDAB, while the sheet writes red
  // first: #ABCDEF.
  menu.extension.borderColor = RGB(0xAB, 0xCD, 0xEF);
  menu.extension.borderWidth = 2;
  menu.extension.iconColor = RGB(0xFF, 0, 0);
  menu.extension.iconHoverColor = RGB(0xFF, 0, 0);
  menu.extension.textColor = RGB(0, 0xFF, 0);
  menu.extension.itemBackColor = RGB(0, 0, 0xFF);
  Rules rules = NewObjectRules();
  // The icon colour is needed in three places: as the text colour here, and as the background of
  // the bars in rules 19 and 20.
  rules[15] = Lines({"#$ID$-label,", "#$ID$ ul li a ul li i ", "{", "   background: #112233;",
                     "   border: 2px solid #ABCDEF;", "   color: #FF0000;", "}"});
  rules[17] = Lines({"#$ID$ ul li a span ", "{", "   color: #00FF00;", "   background-color: #0000FF;", "}"});
  rules[19] = Lines({".$ID$-menu-icon", "{", "   background-color: #FF0000;", "   width: 24px;", "   height: 5px;",
                     "   margin-left: 12px;", "   margin-top: 21px;", "   position: absolute;", "   left: 0;",
                     "   top: 0;", "}"});
  rules[20] = Lines({".$ID$-menu-icon::before, .$ID$-menu-icon::after ", "{", "   background-color: #FF0000;",
                     "   content: \"\";", "   display: block;", "   height: 5px;", "   width: 24px;", "}"});
  EXPECT_EQ(menu.Css(), Sheet(rules));
}

TEST(VarnethCssTest, ADifferentBackgroundHoverAddsTheHoverRuleButNotTheBarHover) {
  PlacedMenu menu;
  // One colour that differs is enough for rule 16, which then states both, the icon colour with
  // its unchanged white. Rule 26 depends on the icon's hover colour alone and stays out.
  menu.extension.backHoverColor = 0x000000;
  Rules rules = NewObjectRules();
  rules[16] = Lines({"#$ID$-label:hover,", "#$ID$ ul li a:hover ul li i,", "#$ID$ ul li a:focus-visible ul li i ", "{",
                     "   background-color: #000000;", "   color: #FFFFFF;", "}"});
  EXPECT_EQ(menu.Css(), Sheet(rules));
}

TEST(VarnethCssTest, ADifferentIconHoverAddsBothHoverRules) {
  PlacedMenu menu;
  // The bars are painted with background-color and do not follow the text colour that rule 16
  // sets, so they need rule 26 as well.
  menu.extension.iconHoverColor = RGB(0xDE, 0xDE, 0xDE);
  Rules rules = NewObjectRules();
  // The background keeps its normal #424242 here, because only the icon colour differs.
  rules[16] = Lines({"#$ID$-label:hover,", "#$ID$ ul li a:hover ul li i,", "#$ID$ ul li a:focus-visible ul li i ", "{",
                     "   background-color: #424242;", "   color: #DEDEDE;", "}"});
  rules[26] = Lines({"#$ID$-label:hover .$ID$-menu-icon,", "#$ID$-label:hover .$ID$-menu-icon::before,",
                     "#$ID$-label:hover .$ID$-menu-icon::after ", "{", "   background-color: #DEDEDE;", "}"});
  EXPECT_EQ(menu.Css(), Sheet(rules));
}

// The icon rules 19 to 22 and 25 for one icon width in one box.
Rules WithIconOf(int width, const std::string& barHeight, const std::string& marginLeft, const std::string& marginTop,
                 const std::string& oneStep, const std::string& twoSteps) {
  // oneStep is a fifth of the icon width, twoSteps is double that, and barHeight is the fifth
  // rounded to whole pixels. They are passed as text so that each test spells out the expected
  // decimals. The other rules stay those of the 48-pixel box.
  Rules rules = NewObjectRules();
  const std::string widthLine = "   width: " + std::to_string(width) + "px;";
  const std::string heightLine = "   height: " + barHeight + "px;";
  rules[19] = Lines({".$ID$-menu-icon", "{", "   background-color: #FFFFFF;", widthLine, heightLine,
                     "   margin-left: " + marginLeft + "px;", "   margin-top: " + marginTop + "px;",
                     "   position: absolute;", "   left: 0;", "   top: 0;", "}"});
  rules[20] = Lines({".$ID$-menu-icon::before, .$ID$-menu-icon::after ", "{", "   background-color: #FFFFFF;",
                     "   content: \"\";", "   display: block;", heightLine, widthLine, "}"});
  // The two outer bars are blocks inside the middle one, the second below the first. The first
  // moves up two steps; the second already starts one bar height down and needs only one step
  // more. For a width of 24 they end at -9.6 and 5 + 4.8 = 9.8, nearly the same distance from the
  // middle bar.
  rules[21] = Lines({".$ID$-menu-icon::before ", "{", "   -webkit-transform: translateY(-" + twoSteps + "px);",
                     "   -ms-transform: translateY(-" + twoSteps + "px);",
                     "   transform: translateY(-" + twoSteps + "px);", "}"});
  rules[22] =
      Lines({".$ID$-menu-icon::after ", "{", "   -webkit-transform: translateY(" + oneStep + "px);",
             "   -ms-transform: translateY(" + oneStep + "px);", "   transform: translateY(" + oneStep + "px);", "}"});
  // In the open state the second bar moves up one step, which takes back its start below the
  // first: 5 - 4.8 = 0.2. Both then lie almost on one spot and, turned 45 degrees opposite ways,
  // form a cross.
  const std::string turn = "px) translateX(0px) rotate(45deg);";
  rules[25] =
      Lines({"#$ID$-button:checked ~ label.open span.$ID$-menu-icon::after", "{",
             "   -webkit-transform: translateY(-" + oneStep + turn, "   -ms-transform: translateY(-" + oneStep + turn,
             "   transform: translateY(-" + oneStep + turn, "}"});
  return rules;
}

TEST(VarnethCssTest, IconWidthOfTwentyFiveGivesWholeBarsOfFive) {
  PlacedMenu menu;
  // 25 / 5 is a whole number, so the bar height and the shifts are written without decimals.
  menu.extension.buttonIconSize = 25;
  // (48 - 25) / 2 = 11; (48 - 5) / 2 = 21.5.
  EXPECT_EQ(menu.Css(), Sheet(WithIconOf(25, "5", "11", "21", "5", "10")));
}

TEST(VarnethCssTest, ThinBarsRoundHalfAwayAndKeepTheirDecimalsInTheTransforms) {
  PlacedMenu menu;
  // The fifth of 1.4 is rounded to 1 for the bar height only; the shifts keep 1.4 and 2.8.
  menu.extension.buttonIconSize = 7;
  // x = 1.4: (48 - 7) / 2 = 20; (48 - 1.4) / 2 = 23.3.
  EXPECT_EQ(menu.Css(), Sheet(WithIconOf(7, "1", "20", "23", "1.4", "2.8")));
  // The same object again, with a fifth that rounds up: 2.6 gives bars of 3.
  menu.extension.buttonIconSize = 13;
  // x = 2.6: (48 - 13) / 2 = 17; (48 - 2.6) / 2 = 22.7.
  EXPECT_EQ(menu.Css(), Sheet(WithIconOf(13, "3", "17", "22", "2.6", "5.2")));
}

TEST(VarnethCssTest, AnIconWiderThanTheButtonGivesMarginsTruncatedTowardZero) {
  PlacedMenu menu(RECT{0, 0, 20, 20});
  menu.extension.buttonIconSize = 25;
  // (20 - 25) / 2 = -2.5 becomes -2, where rounding down would give -3; (20 - 5) / 2 = 7.5 becomes
  // 7.
  Rules expected = WithIconOf(25, "5", "-2", "7", "5", "10");
  // Only the icon rules are compared here; the rest follows the 20-pixel side.
  const std::string sheet = menu.Css();
  // These are the rules that WithIconOf writes. The others in expected belong to the 48-pixel box
  // and would not be found in this sheet.
  for (const int number : {19, 20, 21, 22, 25}) {
    EXPECT_NE(sheet.find(expected[number]), std::string::npos) << number;
  }

  // In an empty box the middle bar sits above the top: (0 - 4.8) / 2 = -2.4.
  PlacedMenu empty(RECT{});
  const std::string emptySheet = empty.Css();
  // The left margin follows in the same way: (0 - 24) / 2 = -12. The -2.4 above is cut to -2.
  EXPECT_NE(emptySheet.find(Lines({"   margin-left: -12px;", "   margin-top: -2px;"})), std::string::npos);
}

TEST(VarnethCssTest, BoxesBeyondTheIntegerRangeAreMeasuredWithoutOverflow) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // The width is 4294967295, about twice what an int can hold, so subtracting the edges as int
  // would overflow, which is undefined behaviour in C++.
  PlacedMenu menu(RECT{kMin, 0, kMax, kMax});
  const std::string sheet = menu.Css();
  // The width does not fit an int; the height is the smaller side.
  EXPECT_NE(sheet.find(Lines({"   width: 2147483647px;", "   height: 2147483647px;"})), std::string::npos);
  // (2147483647 - 24) / 2 = 1073741811.5, cut to a whole number.
  EXPECT_NE(sheet.find(Lines({"   margin-left: 1073741811px;"})), std::string::npos);
}

}  // namespace
