/*
 * Turns requests for resources, fonts, menu access and the icon into the lines or addresses a page
 * refers to them by, and puts the files behind them into the output folder. Files reach the folder
 * through WriteIntoOutput, whose written_ map lasts across pages: the first request writes, and
 * later ones from the same source only yield the reference again. A missing or unfitting file ends
 * in a CHostError that is left to the caller.
 */
#include "host/CResourceLibrary.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "host/FontAwesomeStyleSheet.h"
#include "host/JQueryBuilds.h"
#include "host/MenuAccessScript.h"
#include "host/HostError.h"
#include "host/HostFiles.h"
#include "platform/FileSystem.h"

namespace {

namespace fs = std::filesystem;

std::string FontFormatOf(const fs::path& file) {
  std::string extension = file.extension().string();
  // The lambda takes unsigned char because tolower is undefined for most negative values. ".TTF"
  // becomes ".ttf" and so gives "truetype".
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char ch) { return std::tolower(ch); });
  if (extension == ".ttf") return "truetype";
  if (extension == ".otf") return "opentype";
  if (extension == ".woff") return "woff";
  if (extension == ".woff2") return "woff2";
  throw CHostError(file.string() + " is not a web font (.ttf, .otf, .woff or .woff2)");
}

// A family name inside a single-quoted CSS string.
std::string QuotedFamily(const CString& family) {
  std::string quoted = "'";
  for (const char ch : family.ToUtf8()) {
    // A bare quote would end the string and a bare backslash would start an escape: O'Neil becomes
    // 'O\'Neil'.
    if (ch == '\'' || ch == '\\') quoted += '\\';
    quoted += ch;
  }
  return quoted + "'";
}

CString Utf8Line(const std::string& line) { return CString::FromUtf8(line + "\r\n"); }

// Scripts run once the document is parsed, so that they never hold up its first painting.
CString DeferredScript(const std::string& file, const std::string& attributes) {
  return Utf8Line("<script src=\"" + file + "\"" + attributes + " defer></script>");
}

}  // namespace

CResourceLibrary::CResourceLibrary(const SiteDescription& site, fs::path nodeModules, fs::path outputFolder)
    : site_(site), nodeModules_(std::move(nodeModules)), outputFolder_(std::move(outputFolder)) {}

bool CResourceLibrary::IsKnownResource(const CString& name) {
  const std::string text = name.ToUtf8();
  // Has to accept the same names as Include, which throws for others; the publisher asks here
  // first, while it still knows the object.
  return text == kFontAwesomeFontFile || JQueryVersionOf(text).has_value();
}

HeadResources CResourceLibrary::Include(const CStringArray& resources) {
  std::vector<std::string> names;
  for (const CString& resource : resources) names.push_back(resource.ToUtf8());
  HeadResources head;
  // Deferred scripts run in document order, so the order of the names here is the order in which
  // the scripts run.
  for (const std::string& name : WithNewestJQueryOfLineOne(names)) {
    if (name == kFontAwesomeFontFile) {
      head.styleSheets += IncludeFontAwesome();
    } else if (const std::optional<std::string> version = JQueryVersionOf(name)) {
      head.scripts += IncludeJQuery(name, *version);
    } else {
      throw CHostError("zvhost cannot provide the resource file \"" + name + "\"");
    }
  }
  return head;
}

CString CResourceLibrary::IncludeJQuery(const std::string& name, const std::string& version) {
  const fs::path package = nodeModules_ / ("jquery-" + version);
  const fs::path source = package / "dist" / "jquery.min.js";
  std::error_code error;
  if (!fs::is_regular_file(source, error)) {
    throw CHostError(name + ": " + source.string() + " is missing; install the npm packages of the project (npm ci)");
  }
  // The package is an alias; make sure it holds the build that the plug-in asked for.
  const std::string script = ReadWholeFile(source);
  if (!script.starts_with("/*! jQuery v" + version + " ")) {
    throw CHostError(name + ": " + source.string() + " is not jQuery " + version);
  }
  WriteIntoOutput(script, name, source);
  return DeferredScript(name, "");
}

CString CResourceLibrary::IncludeMenuAccess(const std::vector<std::string>& menuIds) {
  // zvhost carries the script itself; its name stands for its source.
  WriteIntoOutput(MenuAccessScript(), kMenuAccessScriptFile, kMenuAccessScriptFile);
  std::string ids;
  // The ids "a" and "b" give data-menus="a b"; an id with a blank in it would read as two.
  for (const std::string& id : menuIds) ids += (ids.empty() ? "" : " ") + id;
  return DeferredScript(kMenuAccessScriptFile, " data-menus=\"" + ids + "\"");
}

std::string CResourceLibrary::IncludeSiteIcon() {
  // A page without an icon of its own names an empty one: browsers would ask for
  // /favicon.ico otherwise, which a published site does not have.
  if (!site_.icon) return "data:,";
  // Only the last part of the path names the output, so an icon that shares its file name with
  // another source makes WriteIntoOutput throw.
  const std::string name = site_.icon->filename().string();
  CopyIntoOutput(*site_.icon, name);
  return name;
}

CString CResourceLibrary::IncludeFontAwesome() {
  // The path needs its trailing separator: from /x/fa/fonts/ the first parent_path below only
  // drops the separator and the second gives /x/fa. Without it, css would be looked for in /x.
  const fs::path fontFolder = ToPath(site_.fontAwesomeFolder);
  const fs::path font = fontFolder / kFontAwesomeFontFile;
  // The class style sheet of the same package: its css/ folder beside the fonts/ folder.
  const fs::path styleSheet = fontFolder.parent_path().parent_path() / "css" / kFontAwesomeStyleSheet;
  // Both files are checked before either is copied, so a missing style sheet is reported before
  // the font is written.
  for (const fs::path& file : {font, styleSheet}) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
      throw CHostError(std::string(kFontAwesomeFontFile) + ": " + file.string() +
                       " is missing; give the fonts folder of Font Awesome 4.7 as fontAwesomeFolder "
                       "(Debian package fonts-font-awesome)");
    }
  }
  CopyIntoOutput(font, kFontAwesomeFontFile);
  const std::optional<std::string> rewritten = RewriteFontAwesomeStyleSheet(ReadWholeFile(styleSheet), kFontAwesomeFontFile);
  if (!rewritten) throw CHostError(styleSheet.string() + " has no @font-face rule; it is not the Font Awesome style sheet");
  WriteIntoOutput(*rewritten, kFontAwesomeStyleSheet, styleSheet);
  return Utf8Line("<link rel=\"stylesheet\" href=\"" + std::string(kFontAwesomeStyleSheet) + "\">");
}

CString CResourceLibrary::IncludeFonts(const CStringArray& fonts) {
  CString rules;
  for (const CString& family : fonts) {
    const auto carried = std::find_if(site_.webFonts.begin(), site_.webFonts.end(), [&](const WebFontDescription& font) {
      // Case is ignored and the first match wins; the rule below spells the family as the site
      // does, not as the request did.
      return font.family.CompareNoCase(family) == 0;
    });
    if (carried == site_.webFonts.end()) continue;
    const std::string file = carried->file.filename().string();
    // Throws for an unknown extension before the font is copied.
    const std::string format = FontFormatOf(carried->file);
    CopyIntoOutput(carried->file, file);
    rules += Utf8Line("@font-face {");
    rules += Utf8Line("  font-family: " + QuotedFamily(carried->family) + ";");
    rules += Utf8Line("  src: url('" + file + "') format('" + format + "');");
    rules += Utf8Line("}");
  }
  return rules;
}

void CResourceLibrary::CopyIntoOutput(const fs::path& source, const std::string& name) {
  // The source is read on each call, even when the name has been written already.
  WriteIntoOutput(ReadWholeFile(source), name, source);
}

void CResourceLibrary::WriteIntoOutput(std::string_view content, const std::string& name, const fs::path& source) {
  const auto [entry, added] = written_.try_emplace(name, source);
  if (!added) {
    // Paths are compared as spelled, so one file reached by two spellings counts as two sources.
    if (entry->second == source) return;
    throw CHostError("two files would be published as " + name + ": " + entry->second.string() + " and " +
                     source.string());
  }
  WriteWholeFile(outputFolder_ / name, content);
}
