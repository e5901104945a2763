// The Varneth markup (the hidden check box, the label that toggles it and the nested lists of
// items), the script that closes the menu after a click, and the files and fonts a page needs.

#include <cstddef>
#include <string_view>
#include <vector>

#include "framework/AttributeValue.h"
#include "framework/CXmlDocument.h"
#include "framework/Formatting.h"
#include "varneth/CZelvoraExtension.h"

namespace varneth {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

constexpr std::u16string_view kMarkupStart =
    u"<input id=\"$ID$-button\" name=\"$ID$-button\" type=\"checkbox\">\r\n"
    u"<label id=\"$ID$-label\" for=\"$ID$-button\" class=\"icon open\">\r\n"
    u"<span class=\"$ID$-menu-icon\"></span>"
    u"</label>\r\n"
    u"<div id=\"$ID$\">\r\n"
    u"<ul>\r\n";

constexpr std::u16string_view kMarkupEnd =
    u"</ul>\r\n"
    u"</div>\r\n";

constexpr std::u16string_view kDocumentReadyScript =
    u"   $(\"#$ID$ a\").click(function(event)\r\n"
    u"   {\r\n"
    u"      $(\"#$ID$-button\").prop(\"checked\", false);\r\n"
    u"   });\r\n";

constexpr std::u16string_view kJQueryFile = u"jquery-1.11.1.min.js";
constexpr std::u16string_view kFontAwesomeFile = u"fontawesome-webfont.ttf";

// The fixed characters of one item's lines, beyond its caption, address, target and icon.
constexpr std::size_t kItemOverhead = 160;

void AppendLine(CString& output, std::u16string_view line) {
  output.Append(line);
  output.Append(kLineEnd);
}

// A caption as element text: escaped for XML with quotes kept, spaces made unbreakable.
CString CaptionText(const CString& caption) {
  CString text = CXmlDocument::EncodeEntities(caption, 0);
  text.Replace(u" ", u"&nbsp;");
  return text;
}

// An empty address and the bare scheme the item dialog starts with both mean "no link".
bool IsNoLink(const CString& address) { return address.IsEmpty() || address.CompareNoCase(u"http://") == 0; }

std::size_t EstimatedSize(const std::vector<CMenuItem>& items, int level) {
  std::size_t size = 0;
  for (const CMenuItem& item : items) {
    size +=
        kItemOverhead + 9 * static_cast<std::size_t>(level) + 2 * static_cast<std::size_t>(item.m_strText.GetLength()) +
        static_cast<std::size_t>(item.m_strURL.GetLength() + item.m_strTarget.GetLength() + item.m_strIcon.GetLength());
    size += EstimatedSize(item.m_Items, level + 1);
  }
  return size;
}

}  // namespace

CString CZelvoraExtension::GetHtml(LPCWSTR) {
  CString markup;
  markup.Reserve(static_cast<int>(kMarkupStart.size() + kMarkupEnd.size() + EstimatedSize(menuItems.Get(), 0)));
  markup.Append(kMarkupStart);
  for (const CMenuItem& item : menuItems) BuildMenu(item, markup, 0);
  markup.Append(kMarkupEnd);
  return markup;
}

// A leaf closes its anchor and its list item on one line; a parent keeps "</a>" on its own
// line and follows it with the nested list of its children, one level deeper.
void CZelvoraExtension::BuildMenu(const CMenuItem& item, CString& output, int level) {
  const CString indent = Indent(level);
  const bool hasChildren = !item.m_Items.empty();

  output.Append(indent.View());
  output.Append(u"<li>");
  if (hasChildren) {
    output.Append(kLineEnd);
    output.Append(indent.View());
  }

  if (IsNoLink(item.m_strURL)) {
    AppendLine(output, u"<a href=\"#\">");
  } else {
    output.Append(u"<a href=\"");
    AppendAttributeValue(output, GetRealURL(item.m_strURL).View());
    output.AppendChar(u'"');
    if (!item.m_strTarget.IsEmpty()) {
      output.Append(u" target=\"");
      AppendAttributeValue(output, item.m_strTarget.View());
      output.AppendChar(u'"');
    }
    AppendLine(output, u">");
  }

  AppendLine(output, u"<ul>");
  if (!item.m_strIcon.IsEmpty()) {
    output.Append(u"<li><i class=\"fa fa-");
    AppendAttributeValue(output, item.m_strIcon.View());
    AppendLine(output, u" panel-icon\">&nbsp;</i></li>");
  }
  // A caption reads in the direction of its own script, whatever the page's.
  output.Append(u"<li><span dir=\"auto\">");
  output.Append(CaptionText(item.m_strText).View());
  AppendLine(output, u"</span></li>");
  AppendLine(output, u"</ul>");
  AppendLine(output, u"</a>");

  if (hasChildren) {
    output.Append(indent.View());
    AppendLine(output, u"<ul class=\"multilevel-submenu\">");
    for (const CMenuItem& child : item.m_Items) BuildMenu(child, output, level + 1);
    output.Append(indent.View());
    AppendLine(output, u"</ul>");
    output.Append(indent.View());
  } else {
    output.TrimRight();
  }
  AppendLine(output, u"</li>");
}

CString CZelvoraExtension::GetDocumentReadyScript() {
  return closeOnLinkClick ? CString(kDocumentReadyScript) : CString();
}

void CZelvoraExtension::IncludeResource(CStringArray& resources) {
  if (closeOnLinkClick) AddUnique(resources, CString(kJQueryFile));
  AddUnique(resources, CString(kFontAwesomeFile));
}

void CZelvoraExtension::IncludeFonts(CStringArray& fonts) { AddUnique(fonts, fontName); }

}  // namespace varneth
