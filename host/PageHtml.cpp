/*
 * Puts the parts of a page together as one HTML text. BuildPageHtml writes the head first, with
 * resource style sheets before the objects' styles and resource scripts before the start-up
 * handler, then the body. The helpers append to the same string, so the order of the calls is the
 * order in the page. EscapeHtml guards the title, and StyleElementText the styles; markup and
 * scripts from plug-ins are written as they are.
 */
#include "host/PageHtml.h"

namespace {

constexpr const char16_t* kLineEnd = u"\r\n";

void AppendLine(CString& page, const CString& line) {
  page += line;
  page += kLineEnd;
}

// Text from a plug-in or a file, ending with a line break whether or not it had one.
void AppendBlock(CString& page, const CString& block) {
  // An empty block adds not even a line break, so AppendScripts can tell from an empty string that
  // no object has a script.
  if (block.IsEmpty()) return;
  page += block;
  if (!block.View().ends_with(u"\n")) page += kLineEnd;
}

// The rectangle holds edges, not sizes: left 10, top 20, right 110, bottom 70 gives a width of 100
// and a height of 50.
CString BoxStyle(const PublishedObject& object, int layer) {
  CString style;
  style.Format(u"position:absolute;left:%dpx;top:%dpx;width:%dpx;height:%dpx;z-index:%d;", object.rect.left,
               object.rect.top, object.rect.right - object.rect.left, object.rect.bottom - object.rect.top, layer);
  return style;
}

void AppendStyles(CString& page, const PageParts& parts) {
  AppendBlock(page, parts.resources.styleSheets);
  AppendLine(page, u"<style>");
  // Collected apart from the page so that StyleElementText sees the style text alone and not the
  // tags around it.
  CString styles;
  AppendBlock(styles, parts.fontFaces);
  for (const PublishedObject& object : parts.objects) {
    AppendBlock(styles, object.css);
    // The breakpoint rules follow the object's own style sheet, because of two equally specific
    // CSS rules the later one wins.
    for (const BreakpointStyle& style : object.breakpointStyles) {
      AppendLine(styles, u"@media " + CString::FromUtf8(style.mediaQuery));
      AppendLine(styles, u"{");
      AppendBlock(styles, style.css);
      AppendLine(styles, u"}");
    }
  }
  page += StyleElementText(styles);
  AppendLine(page, u"</style>");
}

void AppendScripts(CString& page, const PageParts& parts) {
  // These come first because the inline script below calls $, which must be defined by then.
  AppendBlock(page, parts.resources.scripts);
  CString scripts;
  for (const PublishedObject& object : parts.objects) AppendBlock(scripts, object.script);
  if (scripts.IsEmpty()) return;
  // One handler runs the start-up scripts of every object when the document is ready.
  AppendLine(page, u"<script>");
  AppendLine(page, u"$(document).ready(function()");
  AppendLine(page, u"{");
  page += scripts;
  AppendLine(page, u"});");
  AppendLine(page, u"</script>");
}

void AppendObjects(CString& page, const PageParts& parts) {
  int layer = 0;
  for (const PublishedObject& object : parts.objects) {
    // Objects without a box count too, so the z-index is the object's place in the list: with only
    // the second of three unboxed, the boxes get 1 and 3.
    ++layer;
    if (!object.useDiv) {
      AppendBlock(page, object.html);
      continue;
    }
    AppendLine(page, u"<div id=\"" + object.id + u"\" style=\"" + BoxStyle(object, layer) + u"\">");
    AppendBlock(page, object.html);
    AppendLine(page, u"</div>");
  }
}

}  // namespace

CString EscapeHtml(const CString& text) {
  CString escaped;
  escaped.Reserve(text.GetLength());
  for (const char16_t ch : text.View()) {
    switch (ch) {
      case u'&': escaped += u"&amp;"; break;
      case u'<': escaped += u"&lt;"; break;
      case u'>': escaped += u"&gt;"; break;
      case u'"': escaped += u"&quot;"; break;
      default: escaped.AppendChar(ch);
    }
  }
  return escaped;
}

CString StyleElementText(const CString& css) {
  static constexpr std::u16string_view kEndTag = u"</style";
  const auto endsTheElement = [](std::u16string_view text) {
    if (text.size() < kEndTag.size()) return false;
    for (std::size_t i = 0; i < kEndTag.size(); ++i) {
      if (ToAsciiLowerChar(text[i]) != kEndTag[i]) return false;
    }
    return true;
  };
  const std::u16string_view text = css.View();
  CString written;
  written.Reserve(css.GetLength());
  std::size_t from = 0;
  // Everything before from is already written. For "a</style>" the match is at 1: "a<" is copied,
  // the backslash added, and from becomes 2, so that the rest starts with the slash.
  for (std::size_t at = text.find(u"</"); at != std::u16string_view::npos; at = text.find(u"</", at + 1)) {
    if (!endsTheElement(text.substr(at))) continue;
    written.Append(text.substr(from, at + 1 - from));
    written.AppendChar(u'\\');
    from = at + 1;
  }
  written.Append(text.substr(from));
  return written;
}

CString BuildPageHtml(const PageParts& parts) {
  CString page;
  AppendLine(page, u"<!DOCTYPE html>");
  AppendLine(page, u"<html>");
  AppendLine(page, u"<head>");
  AppendLine(page, u"<meta charset=\"utf-8\">");
  AppendLine(page, u"<title>" + EscapeHtml(parts.title) + u"</title>");
  AppendStyles(page, parts);
  AppendScripts(page, parts);
  AppendLine(page, u"</head>");
  AppendLine(page, u"<body>");
  AppendBlock(page, parts.content);
  AppendObjects(page, parts);
  AppendLine(page, u"</body>");
  AppendLine(page, u"</html>");
  return page;
}
