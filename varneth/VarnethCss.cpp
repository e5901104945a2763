// The Varneth style sheet: the trigger label with its three-bar icon that turns into a cross,
// and the row of item squares that slides out from behind it, captions sliding out on hover.

#include <cstdint>
#include <string_view>

#include "framework/BoxSide.h"
#include "framework/CssWriter.h"
#include "framework/Formatting.h"
#include "varneth/CZelvoraExtension.h"

namespace varneth {
namespace {

// Room for the whole sheet, so that it is written without growing.
constexpr std::size_t kSheetCapacity = 8192;

constexpr std::u16string_view kTransitionPrefixes[] = {u"-webkit-transition: all ", u"-moz-transition: all ",
                                                       u"-ms-transition: all ", u"transition: all "};
constexpr std::u16string_view kTransformPrefixes[] = {u"-webkit-transform: ", u"-ms-transform: ", u"transform: "};

// The stacking order of the trigger over the page.
constexpr int kTriggerLayer = 9999;

// The values the rules share, computed once per sheet.
struct SheetValues {
  int side = 0;         // the trigger square and each item square, in pixels
  float barHeight = 0;  // one bar of the three-bar icon
  CString position;
  CString easing;
};

// A width typed without a unit is taken in pixels.
bool HasCssUnit(const CString& width) {
  return width.Find(u"%") >= 0 || width.Find(u"em") >= 0 || width.Find(u"pt") >= 0 || width.Find(u"px") >= 0 ||
         width == u"auto";
}

void WriteBoxRules(CssWriter& css, const CZelvoraExtension& menu, const SheetValues& values) {
  // Hidden, not only transparent, while the box is unchecked: an invisible row would still take
  // clicks and Tab stops over whatever the page shows there. The transition of "all" keeps it
  // visible while it fades out. Open, it stands above the page as its trigger does (one layer
  // below, since it slides out from behind it), so that positioned content and the boxes of
  // other menus take none of its clicks.
  css.Rule(u"#$ID$");
  css.Declaration(u"opacity: 0;");
  css.Declaration(u"visibility: hidden;");
  css.Declaration(values.position);
  css.Declaration(u"left: $LEFT$px;");
  css.Declaration(u"top: $TOP$px;");
  css.Declaration(u"z-index: ", kTriggerLayer - 1, u";");
  css.Declaration(u"pointer-events: none;");
  css.End();

  // Only the menu's own row: every later div of the page is a sibling of the check box too.
  css.Rule(u"#$ID$-button:checked ~ #$ID$ ");
  css.Declaration(u"opacity: 1;");
  css.Declaration(u"visibility: visible;");
  css.End();

  // Over the page, the row takes clicks only on its links: what lies under the gaps between
  // them stays within reach.
  css.Rule(u"#$ID$ a");
  css.Declaration(u"pointer-events: auto;");
  css.End();

  css.Rule(u"#$ID$-label");
  css.Declaration(values.position);
  css.Declaration(u"left: $LEFT$px;");
  css.Declaration(u"top: $TOP$px;");
  css.Declaration(u"width: ", values.side, u"px;");
  css.Declaration(u"height: ", values.side, u"px;");
  css.Declaration(u"font-size: 30px;");
  css.Declaration(u"cursor: pointer;");
  css.Declaration(u"z-index: ", kTriggerLayer, u";");
  css.End();

  css.Rule(u"#$ID$-button");
  css.Declaration(u"display: none;");
  css.End();

  if (menu.animation == 1) {
    css.SelectorLine(u"#$ID$,");
    css.SelectorLine(u"#$ID$ ul li a span ");
    css.Open();
    for (const std::u16string_view prefix : kTransitionPrefixes) {
      css.Declaration(prefix, menu.duration, u"ms ", values.easing, u";");
    }
    css.End();
  }

  css.SelectorLine(u"#$ID$-label,");
  css.SelectorLine(u"#$ID$ ul li a i,");
  css.SelectorLine(u"#$ID$ ul li a span ");
  css.Open();
  css.Declaration(u"line-height: ", values.side, u"px;");
  css.Declaration(u"text-align: center;");
  css.Declaration(u"width: ", values.side, u"px;");
  css.Declaration(u"height: ", values.side, u"px;");
  css.End();
}

void WriteItemRules(CssWriter& css, const CZelvoraExtension& menu, const SheetValues& values) {
  // Each list holds its floating items without clipping what is drawn beyond it: a shown
  // caption lies over the items after its own.
  css.Rule(u"#$ID$ ul ");
  css.Declaration(u"list-style: none;");
  css.Declaration(u"display: flow-root;");
  css.Declaration(u"padding: 0;");
  css.Declaration(u"margin: 0;");
  css.End();

  css.Rule(u"#$ID$ ul li a i ");
  css.Declaration(u"font-size: ", menu.itemIconSize, u"px;");
  css.End();

  css.Rule(u"#$ID$ ul li a span ");
  css.Declaration(u"font-family: ", menu.fontName, u";");
  css.Declaration(u"font-size: ", FormatPixelSize(menu.fontSize), u"px;");
  css.Declaration(menu.fontStyle >= 2 ? u"font-weight: bold;" : u"font-weight: normal;");
  css.Declaration(menu.fontStyle == 1 || menu.fontStyle == 3 ? u"font-style: italic;" : u"font-style: normal;");
  css.Declaration(u"width: 0;");
  // Drawn over the items beside it instead of pushing them on: a caption that widened its item
  // would send it to the next line of a wrapping row, away from the mouse, which would then
  // leave it, narrow it and bring it back, over and over. The mouse reaches the items under it
  // through it, each showing its own caption in turn.
  css.Declaration(u"position: absolute;");
  css.Declaration(u"top: 0;");
  css.Declaration(u"left: 0;");
  css.Declaration(u"overflow: hidden;");
  css.Declaration(u"pointer-events: none;");
  css.End();

  // The caption's place, right after the item's icon.
  css.Rule(u"#$ID$ ul li a li:last-child ");
  css.Declaration(u"position: relative;");
  css.End();

  // The keyboard's focus shows what the mouse does.
  css.SelectorLine(u"#$ID$ ul li a:hover span,");
  css.SelectorLine(u"#$ID$ ul li a:focus-visible span ");
  css.Open();
  css.Declaration(u"width: ", menu.itemWidth, HasCssUnit(menu.itemWidth) ? u"" : u"px", u";");
  css.Declaration(u"padding: 0 ", menu.paddingRight, u"px 0 ", menu.paddingLeft, u"px;");
  css.Declaration(u"z-index: 1;");
  css.End();

  css.Rule(u"#$ID$ ul li.active a span ");
  css.Declaration(u"padding: 0 ", menu.paddingRight, u"px 0 ", menu.paddingLeft, u"px;");
  css.End();

  css.SelectorLine(u"#$ID$ ul li,");
  css.SelectorLine(u"#$ID$ ul li a span ");
  css.Open();
  css.Declaration(u"float: left;");
  css.End();

  // The row waits behind the trigger and slides out by one square when the box is checked;
  // waiting a square further left, it lay beyond the edge of the page for a menu near it, where
  // a page written right to left scrolls to it.
  css.Rule(u"#$ID$");
  css.Declaration(u"margin-left: 0;");
  css.End();

  css.Rule(u"#$ID$-button:checked ~ #$ID$");
  css.Declaration(u"margin-left: ", values.side, u"px;");
  css.End();
}

void WriteColourRules(CssWriter& css, const CZelvoraExtension& menu) {
  css.SelectorLine(u"#$ID$-label,");
  css.SelectorLine(u"#$ID$ ul li a ul li i ");
  css.Open();
  css.Declaration(u"background: ", ColorToHex(menu.buttonBackColor), u";");
  css.Declaration(u"border: ", menu.borderWidth, u"px solid ", ColorToHex(menu.borderColor), u";");
  css.Declaration(u"color: ", ColorToHex(menu.iconColor), u";");
  css.End();

  if (menu.backHoverColor != menu.buttonBackColor || menu.iconHoverColor != menu.iconColor) {
    css.SelectorLine(u"#$ID$-label:hover,");
    css.SelectorLine(u"#$ID$ ul li a:hover ul li i,");
    css.SelectorLine(u"#$ID$ ul li a:focus-visible ul li i ");
    css.Open();
    css.Declaration(u"background-color: ", ColorToHex(menu.backHoverColor), u";");
    css.Declaration(u"color: ", ColorToHex(menu.iconHoverColor), u";");
    css.End();
  }

  css.Rule(u"#$ID$ ul li a span ");
  css.Declaration(u"color: ", ColorToHex(menu.textColor), u";");
  css.Declaration(u"background-color: ", ColorToHex(menu.itemBackColor), u";");
  css.End();
}

// The three bars: the span is the middle one, ::before and ::after the outer ones, one bar
// height and one gap away.
void WriteIconRules(CssWriter& css, const CZelvoraExtension& menu, const SheetValues& values) {
  const CString barColor = ColorToHex(menu.iconColor);
  const int barHeight = RoundHalfAway(values.barHeight);

  css.Rule(u".$ID$-menu-icon, .$ID$-menu-icon::before, .$ID$-menu-icon::after");
  for (const std::u16string_view prefix : kTransitionPrefixes) css.Declaration(prefix, menu.duration, u"ms linear;");
  css.End();

  css.Rule(u".$ID$-menu-icon");
  css.Declaration(u"background-color: ", barColor, u";");
  css.Declaration(u"width: ", menu.buttonIconSize, u"px;");
  css.Declaration(u"height: ", barHeight, u"px;");
  css.Declaration(u"margin-left: ", SaturateToInt((std::int64_t{values.side} - menu.buttonIconSize) / 2), u"px;");
  css.Declaration(u"margin-top: ", static_cast<int>((static_cast<float>(values.side) - values.barHeight) * 0.5f),
                  u"px;");
  css.Declaration(u"position: absolute;");
  css.Declaration(u"left: 0;");
  css.Declaration(u"top: 0;");
  css.End();

  css.Rule(u".$ID$-menu-icon::before, .$ID$-menu-icon::after ");
  css.Declaration(u"background-color: ", barColor, u";");
  css.Declaration(u"content: \"\";");
  css.Declaration(u"display: block;");
  css.Declaration(u"height: ", barHeight, u"px;");
  css.Declaration(u"width: ", menu.buttonIconSize, u"px;");
  css.End();

  const CString oneStep = FormatDecimal(values.barHeight);
  const CString twoSteps = FormatDecimal(values.barHeight + values.barHeight);

  css.Rule(u".$ID$-menu-icon::before ");
  for (const std::u16string_view prefix : kTransformPrefixes)
    css.Declaration(prefix, u"translateY(-", twoSteps, u"px);");
  css.End();

  css.Rule(u".$ID$-menu-icon::after ");
  for (const std::u16string_view prefix : kTransformPrefixes) css.Declaration(prefix, u"translateY(", oneStep, u"px);");
  css.End();
}

// Checked, the middle bar vanishes and the outer two cross.
void WriteCrossRules(CssWriter& css, const CZelvoraExtension& menu, const SheetValues& values) {
  css.Rule(u"#$ID$-button:checked ~ label.open span.$ID$-menu-icon");
  css.Declaration(u"background: transparent;");
  css.End();

  css.Rule(u"#$ID$-button:checked ~ label.open span.$ID$-menu-icon::before");
  for (const std::u16string_view prefix : kTransformPrefixes) {
    css.Declaration(prefix, u"translateY(0px) rotate(-45deg);");
  }
  css.End();

  const CString oneStep = FormatDecimal(values.barHeight);
  css.Rule(u"#$ID$-button:checked ~ label.open span.$ID$-menu-icon::after");
  for (const std::u16string_view prefix : kTransformPrefixes) {
    css.Declaration(prefix, u"translateY(-", oneStep, u"px) translateX(0px) rotate(45deg);");
  }
  css.End();

  if (menu.iconHoverColor != menu.iconColor) {
    css.SelectorLine(u"#$ID$-label:hover .$ID$-menu-icon,");
    css.SelectorLine(u"#$ID$-label:hover .$ID$-menu-icon::before,");
    css.SelectorLine(u"#$ID$-label:hover .$ID$-menu-icon::after ");
    css.Open();
    css.Declaration(u"background-color: ", ColorToHex(menu.iconHoverColor), u";");
    css.End();
  }
}

}  // namespace

CString CZelvoraExtension::GetCSS() {
  SheetValues values;
  values.side = SmallerSideOf(rect);
  values.barHeight = static_cast<float>(buttonIconSize) / 5.0f;
  values.position = fixedPosition ? u"position: fixed;" : u"position: absolute;";
  values.easing = GetEasing();

  CssWriter css(kSheetCapacity);
  WriteBoxRules(css, *this, values);
  WriteItemRules(css, *this, values);
  WriteColourRules(css, *this);
  WriteIconRules(css, *this, values);
  WriteCrossRules(css, *this, values);
  return css.Take();
}

CString CZelvoraExtension::GetEasing() const { return EasingTimingFunction(easing); }

}  // namespace varneth
