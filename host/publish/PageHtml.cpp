#include "host/publish/PageHtml.h"

#include "host/publish/EscapeHtml.h"
#include "host/publish/MenuLandmark.h"
#include "host/publish/RightToLeftLanguages.h"
#include "platform/TextScan.h"

namespace {

constexpr const char16_t* kLineEnd = u"\r\n";

void AppendLine(CString& page, const CString& line) {
  page += line;
  page += kLineEnd;
}

// Text from a plug-in or a file, ending with a line break whether or not it had one.
void AppendBlock(CString& page, const CString& block) {
  if (block.IsEmpty()) return;
  page += block;
  if (!block.View().ends_with(u"\n")) page += kLineEnd;
}

// The box takes no clicks itself: only the menu inside it does, where it draws itself.
CString BoxStyle(const PublishedObject& object, int layer) {
  CString style;
  style.Format(u"position:absolute;left:%s;top:%dpx;width:%dpx;height:%dpx;z-index:%d;pointer-events:none;",
               object.boxLeft, object.rect.top, object.rect.right - object.rect.left,
               object.rect.bottom - object.rect.top, layer);
  return style;
}

// Whatever stands directly in a box takes clicks unless its own style says otherwise (the
// selector weighs nothing against the menu's own rules).
void AppendBoxRule(CString& page, const PageParts& parts) {
  CString boxes;
  for (const PublishedObject& object : parts.objects) {
    if (object.useDiv) boxes += (boxes.IsEmpty() ? u"#" : u", #") + object.id;
  }
  if (boxes.IsEmpty()) return;
  AppendLine(page, u":where(" + boxes + u") > *");
  AppendLine(page, u"{");
  AppendLine(page, u"   pointer-events: auto;");
  AppendLine(page, u"}");
}

// The length of the objects' style sheets, so that the page's text grows without copying.
int StylesLength(const PageParts& parts) {
  int length = parts.fontFaces.GetLength();
  for (const PublishedObject& object : parts.objects) {
    length += object.css.GetLength();
    for (const BreakpointStyle& style : object.breakpointStyles) length += style.css.GetLength();
  }
  return length;
}

int PageLength(const PageParts& parts) {
  constexpr int kHeadAndBoxes = 4096;
  int length = kHeadAndBoxes + parts.content.GetLength() + parts.resources.styleSheets.GetLength() +
               parts.resources.scripts.GetLength() + StylesLength(parts);
  for (const PublishedObject& object : parts.objects) length += object.html.GetLength() + object.script.GetLength();
  return length;
}

void AppendStyles(CString& page, const PageParts& parts) {
  AppendBlock(page, parts.resources.styleSheets);
  AppendLine(page, u"<style>");
  CString styles;
  styles.Reserve(StylesLength(parts) + 1024);
  AppendBlock(styles, parts.fontFaces);
  AppendBoxRule(styles, parts);
  for (const PublishedObject& object : parts.objects) {
    AppendBlock(styles, object.css);
    for (const BreakpointStyle& style : object.breakpointStyles) {
      AppendLine(styles, u"@media " + CString::FromUtf8(style.mediaQuery));
      AppendLine(styles, u"{");
      AppendBlock(styles, style.css);
      AppendLine(styles, u"}");
    }
  }
  AppendStyleElementText(page, styles.View());
  AppendLine(page, u"</style>");
}

void AppendScripts(CString& page, const PageParts& parts) {
  AppendBlock(page, parts.resources.scripts);
  CString scripts;
  for (const PublishedObject& object : parts.objects) AppendBlock(scripts, object.script);
  if (scripts.IsEmpty()) return;
  // The deferred scripts (jQuery among them) have run when the parsed document is announced;
  // one handler then runs the start-up scripts of every object.
  AppendLine(page, u"<script>");
  AppendLine(page, u"document.addEventListener('DOMContentLoaded', function()");
  AppendLine(page, u"{");
  page += scripts;
  AppendLine(page, u"});");
  AppendLine(page, u"</script>");
}

void AppendHead(CString& page, const PageParts& parts) {
  AppendLine(page, u"<head>");
  AppendLine(page, u"<meta charset=\"utf-8\">");
  AppendLine(page, u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
  AppendLine(page, u"<title>" + EscapeHtml(parts.title) + u"</title>");
  if (!parts.description.IsEmpty()) {
    AppendLine(page, u"<meta name=\"description\" content=\"" + EscapeHtml(parts.description) + u"\">");
  }
  AppendLine(page, u"<link rel=\"icon\" href=\"" + EscapeHtml(parts.iconAddress) + u"\">");
  AppendStyles(page, parts);
  AppendScripts(page, parts);
  AppendLine(page, u"</head>");
}

// Before the content, so that the keyboard meets the menus first, as the eye does at the top
// of the page.
void AppendObjects(CString& page, const PageParts& parts) {
  int layer = 0;
  for (const PublishedObject& object : parts.objects) {
    ++layer;
    const CString markup = NamedMenuMarkup(object.html, object.name);
    if (!object.useDiv) {
      AppendBlock(page, markup);
      continue;
    }
    AppendLine(page, u"<div id=\"" + object.id + u"\" style=\"" + BoxStyle(object, layer) + u"\">");
    AppendBlock(page, markup);
    AppendLine(page, u"</div>");
  }
}

void AppendContent(CString& page, const CString& content) {
  // A fragment that brings its own main element keeps it: a page has one.
  if (HoldsMainElement(content)) {
    AppendBlock(page, content);
    return;
  }
  AppendLine(page, u"<main>");
  AppendBlock(page, content);
  AppendLine(page, u"</main>");
}

}  // namespace

void AppendStyleElementText(CString& written, std::u16string_view text) {
  static constexpr std::u16string_view kEndTag = u"</style";
  const auto endsTheElement = [](std::u16string_view rest) {
    if (rest.size() < kEndTag.size()) return false;
    for (std::size_t i = 0; i < kEndTag.size(); ++i) {
      if (ToAsciiLowerChar(rest[i]) != kEndTag[i]) return false;
    }
    return true;
  };
  std::size_t from = 0;
  for (std::size_t at = FindCodeUnit(text, u'<'); at != std::u16string_view::npos;
       at = FindCodeUnit(text, u'<', at + 1)) {
    if (!endsTheElement(text.substr(at))) continue;
    written.Append(text.substr(from, at + 1 - from));
    written.AppendChar(u'\\');
    from = at + 1;
  }
  written.Append(text.substr(from));
}

bool HoldsMainElement(const CString& fragment) {
  CString lower = fragment;
  lower.MakeLower();
  for (int at = lower.Find(u"<main"); at >= 0; at = lower.Find(u"<main", at + 1)) {
    const int after = at + 5;
    if (after == lower.GetLength()) return false;
    const char16_t next = lower.GetAt(after);
    if (next == u'>' || next == u' ' || next == u'\t' || next == u'\r' || next == u'\n' || next == u'/') return true;
  }
  return false;
}

CString BuildPageHtml(const PageParts& parts) {
  CString page;
  page.Reserve(PageLength(parts));
  AppendLine(page, u"<!DOCTYPE html>");
  // A page in a language written right to left is laid out from the right (its text, its
  // punctuation); the menus keep the places their styles give them.
  const CString direction = IsRightToLeftLanguage(parts.language.ToUtf8()) ? u" dir=\"rtl\"" : u"";
  AppendLine(page, u"<html lang=\"" + EscapeHtml(parts.language) + u"\"" + direction + u">");
  AppendHead(page, parts);
  AppendLine(page, u"<body>");
  AppendObjects(page, parts);
  AppendContent(page, parts.content);
  AppendLine(page, u"</body>");
  AppendLine(page, u"</html>");
  return page;
}
