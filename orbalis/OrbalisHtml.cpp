// The Orbalis markup (the round button, its list of top-level links and the background that
// unfolds behind them), the script that toggles it, and the files and fonts a page needs.

#include <cstddef>
#include <string_view>

#include "framework/AttributeValue.h"
#include "framework/Formatting.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/IconFamilies.h"

namespace orbalis {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

constexpr std::u16string_view kMarkupStart =
    u"<nav class=\"$ID$\">\r\n"
    u"<a class=\"$ID$-button\" href=\"#\">\r\n"
    u"<span aria-hidden=\"true\"></span>\r\n"
    u"</a>\r\n"
    u"<ul>\r\n";

constexpr std::u16string_view kMarkupEnd =
    u"</ul>\r\n"
    u"<span aria-hidden=\"true\" class=\"content\"></span>\r\n"
    u"</nav>\r\n";

constexpr std::u16string_view kDocumentReadyScript =
    u"   $('.$ID$-button').on('click', function(event)\r\n"
    u"   {\r\n"
    u"      event.preventDefault();\r\n"
    u"      $('.$ID$').toggleClass('show');\r\n"
    u"   });\r\n"
    u"   $(document).on('click', function(event)\r\n"
    u"   {\r\n"
    u"      (!$(event.target).is('.$ID$-button') && !$(event.target).is('.$ID$-button span') ) && "
    u"$('.$ID$').removeClass('show');\r\n"
    u"   });\r\n";

constexpr std::u16string_view kJQueryFile = u"jquery-1.12.4.min.js";
constexpr std::u16string_view kFontAwesomeFile = u"fontawesome-webfont.ttf";

// The fixed characters of one link line, beyond its caption, address and target.
constexpr std::size_t kLinkLineOverhead = 72;

// Appends name="value" with its leading space.
void AppendAttribute(CString& markup, std::u16string_view name, const CString& value) {
  markup.AppendChar(u' ');
  markup.Append(name);
  markup.Append(u"=\"");
  AppendAttributeValue(markup, value.View());
  markup.AppendChar(u'"');
}

}  // namespace

// Captions, addresses and targets go into the page as the user wrote them, markup included;
// only a double quote inside an attribute is written as a reference.
CString CZelvoraExtension::GetHtml(LPCWSTR) {
  std::size_t capacity = kMarkupStart.size() + kMarkupEnd.size();
  for (const CMenuItem& item : menuItems) {
    capacity += kLinkLineOverhead + 2 * static_cast<std::size_t>(item.m_strText.GetLength()) +
                static_cast<std::size_t>(item.m_strURL.GetLength() + item.m_strTarget.GetLength());
  }
  CString markup;
  markup.Reserve(static_cast<int>(capacity));
  markup.Append(kMarkupStart);
  for (const CMenuItem& item : menuItems) {
    markup.Append(u"<li><a");
    AppendAttribute(markup, u"href", GetRealURL(item.m_strURL));
    if (!item.m_strTarget.IsEmpty()) AppendAttribute(markup, u"target", item.m_strTarget);
    if (!item.m_strText.IsEmpty()) AppendAttribute(markup, u"title", item.m_strText);
    // A caption reads in the direction of its own script, whatever the page's.
    markup.Append(u"><span dir=\"auto\">");
    markup.Append(item.m_strText.View());
    markup.Append(u"</span></a></li>");
    markup.Append(kLineEnd);
  }
  markup.Append(kMarkupEnd);
  return markup;
}

CString CZelvoraExtension::GetDocumentReadyScript() { return CString(kDocumentReadyScript); }

void CZelvoraExtension::IncludeResource(CStringArray& resources) {
  AddUnique(resources, CString(kJQueryFile));
  if (!publishIconsAsSvg && IsFontAwesomeFamily(iconFontFamily)) AddUnique(resources, CString(kFontAwesomeFile));
}

void CZelvoraExtension::IncludeFonts(CStringArray& fonts) { AddUnique(fonts, fontName); }

CString CZelvoraExtension::GetFontLibrary() { return publishIconsAsSvg ? CString() : iconFontFamily; }

}  // namespace orbalis
