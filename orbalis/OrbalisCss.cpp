// The Orbalis style sheet: the round button, its unfolding list with the staggered animation,
// and the item icons as icon-font glyphs or inline SVG images.

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/BoxSide.h"
#include "framework/CssWriter.h"
#include "framework/Formatting.h"
#include "framework/icons/GlyphText.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/CIconImageCache.h"
#include "orbalis/icons/CIconMapCache.h"
#include "orbalis/icons/IconClassName.h"
#include "orbalis/icons/IconFamilies.h"
#include "orbalis/icons/IconMapEntry.h"
#include "platform/SaturateToInt.h"

namespace orbalis {
namespace {

// True when the field is the code in the digits a CSS escape takes: two to six hexadecimal
// digits and nothing else, naming the code point as they stand.
bool IsCssEscapeDigits(const CString& field, char32_t code) {
  if (field.GetLength() < 2 || field.GetLength() > 6) return false;
  char32_t value = 0;
  for (const char16_t ch : field.View()) {
    const bool digit = (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
    if (!digit) return false;
    value = value * 16 + static_cast<char32_t>(ch <= u'9' ? ch - u'0' : (ch | 0x20) - u'a' + 10);
  }
  return value == code;
}

// What a code in field 1 of a map entry becomes between the quotes of a CSS "content" value.
// A single character is the glyph itself and is written as the escape of its code point with
// the terminating space, so that a following character can never be read as part of it and
// characters such as a quote or a backslash stay inside the string. A hexadecimal code follows
// the backslash as the map writes it; any other text is written as the escape of the code it
// reads as, so that nothing but digits gets into the sheet. Codes above U+FFFF are kept whole.
// No glyph gives the empty text.
CString CssEscapeOfGlyphField(const CString& field) {
  if (field.IsEmpty()) return {};
  const char32_t code = GlyphCodeOfField(field);
  if (code == 0) return {};
  if (IsCssEscapeDigits(field, code)) return u"\\" + field;
  const bool isCharacter = GlyphTextOfCode(code) == field;
  CString escape;
  escape.Format(isCharacter ? u"\\%x " : u"\\%04x", static_cast<unsigned>(code));
  return escape;
}

// The class selector of an icon's glyph rule. Names made of letters, digits and hyphens are
// written as they are; any other ASCII character (the fall-back icons are such characters)
// is escaped, so that a name such as "{" cannot break the rules that follow it on the page.
CString IconClassSelector(const CString& identifier) {
  const CString name = MakeIconClassName(identifier);
  CString selector;
  selector.Reserve(name.GetLength() + 8);
  for (const char16_t ch : name.View()) {
    const bool plain = ch >= 0x80 || (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                       (ch >= u'0' && ch <= u'9') || ch == u'-' || ch == u'_';
    if (plain) {
      selector.AppendChar(ch);
    } else if (ch < 0x20 || ch == 0x7F) {
      selector.AppendFormat(u"\\%x ", static_cast<unsigned>(ch));
    } else {
      selector.AppendChar(u'\\');
      selector.AppendChar(ch);
    }
  }
  return selector;
}

// The glyph codes of a sheet's icons from the family's icon map, taken when the first code is
// asked for: field 1 of the first entry whose name equals the icon exactly, or without regard
// to letter case.
class IconCodeIndex {
 public:
  explicit IconCodeIndex(const CZelvoraExtension& extension) : extension_(extension) {}

  // The CSS escape of the glyph that the icon names exactly, "" when the map has none.
  CString EscapeExact(const CString& identifier) { return EscapeOf(Map().FirstCodeField(identifier.View())); }
  // The same, comparing names without regard to letter case.
  CString EscapeNoCase(const CString& identifier) { return EscapeOf(Map().FirstCodeFieldNoCase(identifier.View())); }
  // The code field of the first entry that names the icon exactly; none when the map has no
  // such entry.
  std::optional<CString> ExactField(const CString& identifier) { return Map().FirstCodeField(identifier.View()); }

 private:
  static CString EscapeOf(const std::optional<CString>& field) {
    return field ? CssEscapeOfGlyphField(*field) : CString();
  }

  const CIconMap& Map() {
    if (!map_) map_ = CIconMapCache::OfModule().MapOf(extension_.iconFontFamily, extension_.fontLibraryFolder);
    return *map_;
  }

  const CZelvoraExtension& extension_;
  std::shared_ptr<const CIconMap> map_;
};

// An icon's outline as the image lines need it.
struct SvgIcon {
  CString path;
  int width = 0;
  int height = 0;
};

// Outlines of the sheet's icons, from the module's images of the family's font: the normal and
// the hover image of an icon, and every item with the same icon, share one.
class SvgIconCache {
 public:
  SvgIconCache(const CZelvoraExtension& extension, IconCodeIndex& codes)
      : extension_(extension),
        readCodes_([&codes](const CString& icon) { return codes.ExactField(icon); }),
        emSize_(extension.GetSvgIconEmSize()) {}

  SvgIcon Get(const CString& identifier) {
    SvgIcon icon;
    // An icon without an outline keeps the view box of the em square: an empty image.
    icon.width = icon.height = SaturateToInt(10LL * extension_.iconSize);
    if (!emSize_) return icon;
    // The font is looked at once per sheet, when its first icon is drawn.
    if (!images_) images_ = CIconImageCache::OfModule().ImagesOf(extension_.GetSvgIconFontFile());
    const IconImage& image = images_->Get(extension_.GetSvgIconCode(identifier, readCodes_), *emSize_);
    if (image.path.IsEmpty()) return icon;
    return SvgIcon{image.path, image.width, image.height};
  }

 private:
  const CZelvoraExtension& extension_;
  CZelvoraExtension::MapCodeField readCodes_;
  std::optional<int> emSize_;
  std::shared_ptr<CFontIconImages> images_;
};

void WriteSvgImage(CssWriter& css, const SvgIcon& icon, COLORREF color) {
  css.Declaration(
      u"background-image: url(\"data:image/svg+xml;charset=utf8,%3Csvg xmlns='http://www.w3.org/2000/svg' fill='%23",
      ColorToHex(color).Mid(1), u"' viewBox='0 0 ", icon.width, u" ", icon.height, u"'%3E%3Cpath d='", icon.path,
      u"'/%3E%3C/svg%3E\");");
}

void WriteGlyphContent(CssWriter& css, const CString& escape) { css.Declaration(u"content: \"", escape, u"\";"); }

// The icon rules by class name that close the sheet.
void WriteIconRules(CssWriter& css, const CZelvoraExtension& extension, const CStringArray& icons, int size,
                    int spacing, IconCodeIndex& codes) {
  if (icons.IsEmpty()) return;
  const CString px = FormatPixelSize(size);
  if (extension.publishIconsAsSvg) {
    css.Rule(u".$ID$-icon");
    css.Declaration(u"fill: ", ColorToHex(extension.iconColor), u";");
    css.Declaration(u"font-size: 0;");
    css.Declaration(u"margin-right: 0.5em;");
    css.Declaration(u"overflow: visible;");
    css.Declaration(u"width: ", px, u"px;");
    css.Declaration(u"height: ", px, u"px;");
    css.Declaration(u"line-height: ", px, u"px;");
    css.Declaration(u"vertical-align: middle;");
    css.End();
    css.Rule(u"#$ID$ a:hover .$ID$-icon");
    css.Declaration(u"fill: ", ColorToHex(extension.iconHoverColor), u";");
    css.End();
    css.Rule(u"#$ID$ > .active .$ID$-icon");
    css.Declaration(u"fill: ", ColorToHex(extension.iconHoverColor), u";");
    css.End();
    return;
  }

  css.Rule(u"#$ID$ li i");
  css.Declaration(u"font-size: ", px, u"px;");
  if (spacing != 0) {
    const CString digits = spacing < 0 ? IntToText(spacing).Mid(1) : IntToText(spacing);
    css.Declaration(spacing < 0 ? u"margin-left: " : u"margin-right: ", digits, u"px;");
  }
  // The pixel size's whole part ("9.3" counts as 9) and a pixel either side.
  int whole = 0;
  for (int i = 0; i < px.GetLength() && px.GetAt(i) >= u'0' && px.GetAt(i) <= u'9'; ++i) {
    whole = whole * 10 + (px.GetAt(i) - u'0');
  }
  css.Declaration(u"width: ", whole + 2, u"px;");
  css.End();
  // The Font Awesome style sheet that the page includes has its own rules for every icon.
  if (IsFontAwesomeFamily(extension.iconFontFamily)) return;

  css.Rule(u"#$ID$ i");
  css.Declaration(u"position: relative;");
  css.Declaration(u"left: 0;");
  css.Declaration(u"top: 0;");
  css.Declaration(u"display: inline-block;");
  css.Declaration(u"font-family: \"", extension.iconFontFamily, u"\";");
  css.Declaration(u"font-style: normal;");
  css.Declaration(u"font-weight: normal;");
  css.Declaration(u"line-height: 1;");
  css.End();
  for (const CString& identifier : icons) {
    css.SelectorLine(u"#$ID$ .", IconClassSelector(identifier), u":before");
    css.Open();
    WriteGlyphContent(css, codes.EscapeExact(identifier));
    css.End();
  }
}

// Pixels a caption leaves between its end and the edge of the screen.
constexpr int kRoomAtTheScreenEdge = 20;

// The values the rules are made of, computed once per sheet.
struct SheetValues {
  int a = 0;                  // diameter of the button, width of the icon column
  int widthBeyondButton = 0;  // of the box, left of the button
  int h = 0;                  // height of one link
  int b = 0;                  // thickness of one bar of the button icon
  int c = 0;                  // distance of the outer bars from the middle one
  CString easing;
  bool shadowOn = false;
  CString shadow;
  int n = 0;
};

SheetValues ComputeSheetValues(const CZelvoraExtension& extension) {
  SheetValues values;
  values.a = SmallerSideOf(extension.rect);
  values.widthBeyondButton =
      SaturateToInt(std::int64_t{extension.rect.right} - extension.rect.left - SmallerSideOfInt64(extension.rect));
  values.h = SaturateToInt(extension.iconSize + 2LL * extension.padding);
  values.b = static_cast<int>(extension.iconSize * 0.125);
  // The single-precision value nearest to 1/3.
  values.c = static_cast<int>(extension.iconSize * static_cast<double>(0.33333334f));
  values.easing = extension.GetEasing();
  values.shadowOn = extension.shadowBlur != 0 || extension.shadowOffsetX != 0 || extension.shadowOffsetY != 0;
  values.shadow = ColorToRgba(extension.shadowColor, extension.shadowAlpha);
  values.n = SaturateToInt(static_cast<long long>(extension.menuItems.size()));
  return values;
}

void WriteShadow(CssWriter& css, const CZelvoraExtension& extension, const SheetValues& v) {
  css.Declaration(u"box-shadow: ", extension.shadowOffsetX, u"px ", extension.shadowOffsetY, u"px ",
                  extension.shadowBlur, u"px ", v.shadow, u";");
}

// The box over the page and the background that grows from the button into a column.
void WriteFrame(CssWriter& css, const CZelvoraExtension& extension, const SheetValues& v) {
  css.Rule(u".$ID$");
  css.Declaration(u"position: relative;");
  css.Declaration(u"top: 0;");
  css.Declaration(u"left: 0;");
  css.Declaration(u"pointer-events: none;");
  css.End();

  css.Rule(u".$ID$ .content ");
  css.Declaration(u"position: absolute;");
  css.Declaration(u"z-index: 1;");
  css.Declaration(u"top: 0;");
  css.Declaration(u"right: 0;");
  css.Declaration(u"width: ", v.a, u"px;");
  css.Declaration(u"height: ", v.a, u"px;");
  css.Declaration(u"border-radius: ", v.a / 2, u"px;");
  css.Declaration(u"background: ", ColorToHex(extension.backColor), u";");
  if (v.shadowOn) css.Declaration(u"box-shadow: 0px 1px 4px ", v.shadow, u";");
  css.Declaration(u"transition: height ", extension.duration, u"ms, box-shadow ", extension.duration, u"ms ", v.easing,
                  u";");
  css.End();

  css.Rule(u".$ID$.show ");
  css.Declaration(u"pointer-events: auto;");
  css.End();

  css.Rule(u".$ID$.show .content ");
  css.Declaration(u"height: 100%;");
  if (v.shadowOn) WriteShadow(css, extension, v);
  css.End();
}

// The round button and its three bars, which turn into a cross when the menu is shown.
void WriteButton(CssWriter& css, const CZelvoraExtension& extension, const SheetValues& v) {
  css.Rule(u".$ID$-button ");
  css.Declaration(u"position: absolute;");
  css.Declaration(u"z-index: 3;");
  css.Declaration(u"top: 0;");
  css.Declaration(u"right: 0;");
  css.Declaration(u"height: ", v.a, u"px;");
  css.Declaration(u"width: ", v.a, u"px;");
  css.Declaration(u"border-radius: 50%;");
  css.Declaration(u"overflow: hidden;");
  css.Declaration(u"white-space: nowrap;");
  css.Declaration(u"color: transparent;");
  css.Declaration(u"pointer-events: auto;");
  css.End();

  css.Rule(u".$ID$-button span, .$ID$-button span::after, .$ID$-button span::before ");
  css.Declaration(u"position: absolute;");
  css.Declaration(u"width: ", extension.iconSize, u"px;");
  css.Declaration(u"height: ", v.b, u"px;");
  css.Declaration(u"background-color: ", ColorToHex(extension.iconColor), u";");
  css.End();

  css.Rule(u".$ID$-button span ");
  css.Declaration(u"left: 50%;");
  css.Declaration(u"top: 50%;");
  css.Declaration(u"bottom: auto;");
  css.Declaration(u"right: auto;");
  css.Declaration(u"transform: translateX(-50%) translateY(-50%);");
  css.Declaration(u"transition: background-color 0.2s;");
  css.End();

  css.Rule(u".$ID$-button span::after, .$ID$-button span::before ");
  css.Declaration(u"content: '';");
  css.Declaration(u"top: 0;");
  css.Declaration(u"left: 0;");
  css.Declaration(u"backface-visibility: hidden;");
  css.Declaration(u"transition: transform ", extension.duration, u"ms ", v.easing, u";");
  css.End();

  css.Rule(u".$ID$-button span::before ");
  css.Declaration(u"transform: translateY(-", v.c, u"px);");
  css.End();

  css.Rule(u".$ID$-button span::after ");
  css.Declaration(u"transform: translateY(", v.c, u"px);");
  css.End();

  css.Rule(u".show .$ID$-button span ");
  css.Declaration(u"background-color: transparent;");
  css.End();

  css.Rule(u".show .$ID$-button span::before ");
  css.Declaration(u"transform: rotate(-45deg);");
  css.End();

  css.Rule(u".show .$ID$-button span::after ");
  css.Declaration(u"transform: rotate(45deg);");
  css.End();
}

// The list, its links, the icon column and the marker bar beside it.
void WriteList(CssWriter& css, const CZelvoraExtension& extension, const SheetValues& v) {
  const bool captionsRight = extension.alignment == 1;

  css.Rule(u".$ID$ ul ");
  css.Declaration(u"position: relative;");
  css.Declaration(u"z-index: 2;");
  css.Declaration(u"margin: 0px;");
  css.Declaration(u"padding: ", v.a, u"px 0 ", v.a / 4, u"px 0;");
  // Folded, the list takes no room: hidden captions beside the box would still widen the page
  // (a phone's by the length of the longest one), and the list lengthen it below the button.
  css.Declaration(u"display: none;");
  css.Declaration(captionsRight ? u"text-align: left;" : u"text-align: right;");
  css.Declaration(u"list-style: none;");
  css.End();

  css.Rule(u".$ID$ ul a");
  css.Declaration(u"position: relative;");
  css.Declaration(u"display: block;");
  css.Declaration(u"height: ", v.h, u"px;");
  css.Declaration(u"line-height: ", v.h, u"px;");
  css.Declaration(u"color: ", ColorToHex(extension.textColor), u";");
  css.Declaration(u"font-family: ", extension.fontName, u";");
  css.Declaration(extension.fontStyle >= 2 ? u"font-weight: bold;" : u"font-weight: normal;");
  const bool italic = extension.fontStyle == 1 || extension.fontStyle == 3;
  css.Declaration(italic ? u"font-style: italic;" : u"font-style: normal;");
  css.Declaration(u"font-size: ", FormatPixelSize(extension.fontSize), u"px;");
  css.Declaration(u"transition: color 0.2s;");
  css.Declaration(u"text-decoration: none;");
  css.End();

  css.Rule(u".$ID$ ul a::after ");
  css.Declaration(u"content: '';");
  css.Declaration(u"position: absolute;");
  css.Declaration(u"height: ", v.h, u"px;");
  css.Declaration(u"width: ", v.a, u"px;");
  css.Declaration(u"right: 0;");
  css.Declaration(u"top: 50%;");
  css.Declaration(u"transform: translateY(-50%) scale(0);");
  css.Declaration(u"color: ", ColorToHex(extension.iconColor), u";");
  if (!extension.publishIconsAsSvg) {
    const bool fontAwesome = IsFontAwesomeFamily(extension.iconFontFamily);
    css.Declaration(u"font-family: \"", fontAwesome ? CString(u"FontAwesome") : extension.iconFontFamily, u"\";");
  }
  css.Declaration(u"font-size: ", extension.iconSize, u"px;");
  css.Declaration(u"text-align: center;");
  css.End();

  css.Rule(u".$ID$ ul a::before ");
  css.Declaration(u"content: '';");
  css.Declaration(u"position: absolute;");
  css.Declaration(u"width: 3px;");
  css.Declaration(u"height: 16px;");
  css.Declaration(u"top: 50%;");
  css.Declaration(u"right: 60px;");
  css.Declaration(u"transform: translateX(3px) translateY(-50%) scaleY(0);");
  css.Declaration(u"background-color: ", ColorToHex(extension.iconColor), u";");
  css.End();
}

// One rule per item with an icon (two with inline SVG: normal and hover), by the item's
// position among all top-level items.
void WriteItemIcons(CssWriter& css, const CZelvoraExtension& extension, IconCodeIndex& codes, SvgIconCache& outlines) {
  int position = 0;
  for (const CMenuItem& item : extension.menuItems) {
    ++position;
    if (item.m_strIcon.IsEmpty()) continue;
    css.SelectorLine(u".$ID$ ul li:nth-of-type(", position, u") a::after");
    css.Open();
    if (extension.publishIconsAsSvg) {
      const SvgIcon icon = outlines.Get(item.m_strIcon);
      css.Declaration(u"content: '';");
      WriteSvgImage(css, icon, extension.iconColor);
      css.Declaration(u"background-repeat: no-repeat;");
      css.Declaration(u"background-position: center center;");
      const CString px = FormatPixelSize(extension.iconSize);
      css.Declaration(u"background-size: ", px, u"px ", px, u"px;");
      css.End();
      css.SelectorLine(u".$ID$ ul li:nth-of-type(", position, u") a:hover::after");
      css.Open();
      WriteSvgImage(css, icon, extension.iconHoverColor);
    } else {
      WriteGlyphContent(css, codes.EscapeNoCase(item.m_strIcon));
    }
    css.End();
  }
}

// The captions beside the icon column and what the class "show" turns on.
void WriteCaptions(CssWriter& css, const CZelvoraExtension& extension, const SheetValues& v) {
  css.Rule(u".$ID$ ul span ");
  css.Declaration(u"display: block;");
  css.Declaration(u"opacity: 0;");
  css.Declaration(u"transform: translateX(-25px);");
  css.Declaration(u"position: absolute;");
  css.Declaration(u"top: 0;");
  css.Declaration(extension.alignment == 1 ? u"left: calc(" : u"right: calc(", v.a, u"px + 1em);");
  // The caption stands outside the box, where no width is left for it: one line, not a word a line.
  css.Declaration(u"white-space: nowrap;");
  // It ends before the edge of the screen, cut with an ellipsis (the link's title holds it
  // whole); the room left at that edge takes a scrollbar, which 100vw counts in.
  if (extension.alignment == 1) {
    css.Declaration(u"max-width: calc(100vw - $LEFT$px - ", v.a, u"px - 1em - ", kRoomAtTheScreenEdge, u"px);");
  } else {
    css.Declaration(u"max-width: calc($LEFT$px + ", v.widthBeyondButton, u"px - 1em - ", kRoomAtTheScreenEdge, u"px);");
  }
  css.Declaration(u"overflow: hidden;");
  css.Declaration(u"text-overflow: ellipsis;");
  css.End();

  css.Rule(u".$ID$.show ul ");
  css.Declaration(u"display: block;");
  css.End();

  css.Rule(u".$ID$.show ul a::after ");
  css.Declaration(u"transform: translateY(-50%) scale(1);");
  css.Declaration(u"animation: scaleIn 0.15s backwards;");
  css.Declaration(u"transition: color 0.2s;");
  css.End();

  css.Rule(u".$ID$.show ul span ");
  css.Declaration(u"opacity: 1;");
  css.Declaration(u"transform: translateX(0);");
  css.Declaration(u"animation: slideIn 0.15s backwards;");
  css.Declaration(u"transition: transform 0.2s;");
  css.End();
}

// The items come in one after the other, spread over the duration of the unfolding.
void WriteStagger(CssWriter& css, const CZelvoraExtension& extension, const SheetValues& v) {
  const int step = extension.duration / (v.n == 0 ? 1 : v.n);
  for (int i = 1; i <= v.n; ++i) {
    css.SelectorLine(u".$ID$.show ul li:nth-of-type(", i, u") a::after,");
    css.SelectorLine(u".$ID$.show ul li:nth-of-type(", i, u") span ");
    css.Open();
    css.Declaration(u"animation-delay: ", (i - 1) * step, u"ms;");
    css.End();
  }
}

void WriteHoverAndKeyframes(CssWriter& css, const CZelvoraExtension& extension, const SheetValues& v) {
  if (v.shadowOn) {
    css.Rule(u".$ID$-button:hover ~ .content");
    WriteShadow(css, extension, v);
    css.End();
  }

  css.Rule(u".$ID$.show ul a:hover ");
  css.Declaration(u"color: ", ColorToHex(extension.textHoverColor), u";");
  css.End();

  css.Rule(u".$ID$.show ul a:hover::after ");
  css.Declaration(u"color: ", ColorToHex(extension.iconHoverColor), u";");
  css.End();

  css.Rule(u".$ID$.show ul a:hover span ");
  css.Declaration(extension.alignment == 1 ? u"transform: translateX(5px);" : u"transform: translateX(-5px);");
  css.End();

  css.Rule(u"@keyframes scaleIn ");
  css.Declaration(u"from { transform: translateY(-50%) scale(0); }");
  css.Declaration(u"to { transform: translateY(-50%) scale(1); }");
  css.End();

  css.Rule(u"@keyframes slideIn ");
  css.Declaration(u"from { opacity: 0; transform: translateX(-25px); }");
  css.Declaration(u"to { opacity: 1; transform: translateX(0); }");
  css.End();
}

// The distinct icons of the top-level items, in the order in which they first occur.
CStringArray DistinctItemIcons(const CMenuItemArray& items) {
  CStringArray icons;
  std::unordered_set<CString> seen;
  for (const CMenuItem& item : items) {
    if (!item.m_strIcon.IsEmpty() && seen.insert(item.m_strIcon).second) icons.Add(item.m_strIcon);
  }
  return icons;
}

// Room for the fixed rules and the rules of each item, so the text grows without copying.
std::size_t EstimateSheetLength(const CZelvoraExtension& extension) {
  constexpr std::size_t kFixedRules = 6000;
  constexpr std::size_t kPerItem = 240;
  constexpr std::size_t kPerSvgItem = 2400;
  const std::size_t perItem = extension.publishIconsAsSvg ? kPerSvgItem : kPerItem;
  return kFixedRules + perItem * extension.menuItems.size();
}

}  // namespace

CString CZelvoraExtension::GetCSS() {
  const SheetValues values = ComputeSheetValues(*this);
  CssWriter css(EstimateSheetLength(*this));
  const CStringArray icons = DistinctItemIcons(menuItems);
  IconCodeIndex codes(*this);
  SvgIconCache outlines(*this, codes);
  WriteFrame(css, *this, values);
  WriteButton(css, *this, values);
  WriteList(css, *this, values);
  WriteItemIcons(css, *this, codes, outlines);
  WriteCaptions(css, *this, values);
  WriteStagger(css, *this, values);
  WriteHoverAndKeyframes(css, *this, values);
  WriteIconRules(css, *this, icons, fontSize, 0, codes);
  return css.Take();
}

CString CZelvoraExtension::GetEasing() const { return EasingTimingFunction(easing); }

CString CZelvoraExtension::GetIconCSS(const CStringArray& icons, int size, int spacing) {
  CssWriter css(1024 + 96 * static_cast<std::size_t>(icons.GetSize()));
  IconCodeIndex codes(*this);
  WriteIconRules(css, *this, icons, size, spacing, codes);
  return css.Take();
}

}  // namespace orbalis
