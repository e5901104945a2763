#include "host/publish/CResourceLibrary.h"

#include <algorithm>
#include <optional>

#include "framework/LinkPaths.h"
#include "host/base/HostError.h"
#include "host/base/MessageText.h"
#include "host/publish/resources/FontAwesomeStyleSheet.h"
#include "host/publish/resources/JQueryBuilds.h"
#include "host/publish/resources/MenuAccessScript.h"

namespace {

// A text inside a single-quoted CSS string.
std::string QuotedCssText(const std::string& text) {
  std::string quoted = "'";
  for (const char ch : text) {
    if (ch == '\'' || ch == '\\') quoted += '\\';
    quoted += ch;
  }
  return quoted + "'";
}

// A published file beside the pages as an address: "#", "?", "%" or a space in its name
// neither end the address nor change what it names.
std::string AddressOf(const std::string& fileName) { return UrlPath(CString::FromUtf8(fileName)).ToUtf8(); }

CString Utf8Line(const std::string& line) { return CString::FromUtf8(line + "\r\n"); }

// Scripts run once the document is parsed, so that they never hold up its first painting.
CString DeferredScript(const std::string& file, const std::string& attributes) {
  return Utf8Line("<script src=\"" + file + "\"" + attributes + " defer></script>");
}

}  // namespace

bool CResourceLibrary::IsKnownResource(const CString& name) {
  const std::string text = name.ToUtf8();
  return text == kFontAwesomeFontFile || JQueryVersionOf(text).has_value();
}

HeadResources CResourceLibrary::Include(const CStringArray& resources) {
  std::vector<std::string> names;
  for (const CString& resource : resources) names.push_back(resource.ToUtf8());
  HeadResources head;
  for (const std::string& name : WithNewestJQueryOfLineOne(names)) {
    if (name == kFontAwesomeFontFile) {
      files_.PublishFontAwesome();
      head.styleSheets += Utf8Line("<link rel=\"stylesheet\" href=\"" + std::string(kFontAwesomeStyleSheet) + "\">");
    } else if (const std::optional<std::string> version = JQueryVersionOf(name)) {
      files_.PublishJQuery(name, *version);
      head.scripts += DeferredScript(name, "");
    } else {
      throw CHostError("zvhost cannot provide the resource file " + QuotedText(name));
    }
  }
  return head;
}

CString CResourceLibrary::IncludeMenuAccess(const std::vector<std::string>& menuIds) {
  files_.PublishMenuAccessScript();
  std::string ids;
  for (const std::string& id : menuIds) ids += (ids.empty() ? "" : " ") + id;
  return DeferredScript(kMenuAccessScriptFile, " data-menus=\"" + ids + "\"");
}

std::string CResourceLibrary::IncludeSiteIcon() {
  // A page without an icon of its own names an empty one: browsers would ask for
  // /favicon.ico otherwise, which a published site does not have.
  if (!site_.icon) return "data:,";
  files_.PublishSiteFile(*site_.icon);
  return AddressOf(site_.icon->filename().string());
}

CString CResourceLibrary::IncludeFonts(const CStringArray& fonts) {
  CString rules;
  for (const CString& family : fonts) {
    const auto carried =
        std::find_if(site_.webFonts.begin(), site_.webFonts.end(),
                     [&](const WebFontDescription& font) { return font.family.CompareNoCase(family) == 0; });
    if (carried == site_.webFonts.end()) continue;
    const WebFontFile file = WebFontFileOf(carried->file);
    files_.PublishCaptionFont(carried->file, file);
    rules += Utf8Line("@font-face {");
    rules += Utf8Line("  font-family: " + QuotedCssText(carried->family.ToUtf8()) + ";");
    rules += Utf8Line("  src: url(" + QuotedCssText(AddressOf(file.name)) + ") format('" + file.format + "');");
    // The text shows at once in a fall-back font and takes the caption font when it arrives.
    rules += Utf8Line("  font-display: swap;");
    rules += Utf8Line("}");
  }
  return rules;
}
