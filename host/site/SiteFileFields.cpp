/*
 * Keeps the fields of a site file as constant tables, one for each kind of object, joined by a
 * section table. One function hands out the sections whole, for listing; the other gives the bare
 * names, which the reader passes to RequireObject for each object it reads. The tables hold text
 * only: a new row makes a name known, while reading its value and applying its fallback takes code
 * in the reader.
 */
#include "host/site/SiteFileFields.h"

#include <array>
#include <stdexcept>

namespace {

// The array sizes are written out, so adding a row means raising the count too: one row too many
// does not compile, while a count too high leaves a field with an empty name at the end.
constexpr std::array<SiteFileField, 10> kSiteFields = {{
    {"siteStructure", "path", "derived from the pages",
     "the site-structure XML whose pages menu links are picked from"},
    {"language", "language tag", "\"en\"", "the language of the pages' text (<html lang>)"},
    {"icon", "path", "none", "the .ico, .png, .svg or .gif file that browsers show for the pages"},
    {"publishFolders", "list of EXT|FOLDER rules", "none",
     "the folder beside the pages that linked files of each type go into"},
    {"fontLibraryFolder", "path", "none", "the icon font library that Orbalis menus take icon fonts from"},
    {"fontAwesomeFolder", "path", "/usr/share/fonts-font-awesome/fonts",
     "the folder of the Font Awesome font that menus with its icons publish"},
    {"webFonts", "list of web fonts", "none", "caption fonts published with the pages, cut down to their characters"},
    {"breakpoints", "list of breakpoints", "none",
     "the breakpoint of the pages' own style sheet and those with a media query"},
    {"assets", "list of paths", "\"assets\" when that folder is there",
     "folders of the site published into the output as they are"},
    {"pages", "list of pages", kRequiredField, "the pages of the site, published in this order"},
}};

constexpr std::array<SiteFileField, 2> kWebFontFields = {{
    {"family", "text", kRequiredField, "the font's family name, as the menus' font settings give it"},
    {"file", "path", kRequiredField, "the font file: TrueType or OpenType (cut down to WOFF2), WOFF or WOFF2"},
}};

// The reader accepts one entry without a media query and refuses a second.
constexpr std::array<SiteFileField, 2> kBreakpointFields = {{
    {"index", "whole number", kRequiredField, "the breakpoint's number, under which the menus keep caption sizes"},
    {"mediaQuery", "text", "none: the pages' own style sheet",
     "the media query under which the breakpoint's style sheets apply"},
}};

// The reader refuses a page's name when the site file gives no siteStructure.
constexpr std::array<SiteFileField, 6> kPageFields = {{
    {"file", "file name", kRequiredField, "the name the page is published as, ending in .html or .htm"},
    {"title", "text", kRequiredField, "the page's title"},
    {"description", "text", "the title", "the summary that search results show"},
    {"name", "text", "none", "with siteStructure: the page of the site structure that this page is"},
    {"content", "path", "none", "an HTML fragment, the page's own content after its menus"},
    {"objects", "list of objects", "none", "the menus on the page, bottom to top"},
}};

constexpr std::array<SiteFileField, 5> kObjectFields = {{
    {"plugin", "text", kRequiredField, "orbalis, varneth or the name of a plug-in file of the plug-in folder"},
    {"id", "identifier", kRequiredField, "the object's identifier on the page (HTML id, CSS class)"},
    {"name", "text", "\"Menu\"", "what screen readers call the menu"},
    {"rect", "box", kRequiredField, "where the object stands on the page, in pixels"},
    {"record", "path", "none: a new object", "the file of the object's record (its menu and settings)"},
}};

constexpr std::array<SiteFileField, 4> kRectFields = {{
    {"left", "whole number", kRequiredField, "pixels from the left edge of the page, 0 or more"},
    {"top", "whole number", kRequiredField, "pixels from the top of the page, 0 or more"},
    {"width", "whole number", kRequiredField, "the box's width in pixels, more than 0"},
    {"height", "whole number", kRequiredField, "the box's height in pixels, more than 0"},
}};

// The spans point at the constant tables above, which live as long as the program. The order has
// to follow the enumerators, because IndexOf uses an enumerator's value as the position here.
constexpr std::array<SiteFileSection, 6> kSections = {{
    {SiteFileObject::kSite, "the site file", kSiteFields},
    {SiteFileObject::kWebFont, "webFonts[]", kWebFontFields},
    {SiteFileObject::kBreakpoint, "breakpoints[]", kBreakpointFields},
    {SiteFileObject::kPage, "pages[]", kPageFields},
    {SiteFileObject::kObject, "pages[].objects[]", kObjectFields},
    {SiteFileObject::kRect, "pages[].objects[].rect", kRectFields},
}};

// The views refer to string literals, so they stay valid after the vector is copied or moved.
std::vector<std::string_view> NamesOf(const SiteFileSection& section) {
  std::vector<std::string_view> names;
  for (const SiteFileField& field : section.fields) names.push_back(field.name);
  return names;
}

// The sections stand in the order of SiteFileObject.
std::size_t IndexOf(SiteFileObject object) {
  const auto index = static_cast<std::size_t>(object);
  // The range test comes first so that the look-up behind it stays inside the table. kPage has the
  // value 3 and must find the "pages[]" section at position 3; a table put in another order throws
  // here instead of giving the names of the wrong object.
  if (index >= kSections.size() || kSections[index].object != object) {
    throw std::logic_error("a site file object without a section");
  }
  return index;
}

}  // namespace

std::span<const SiteFileSection> SiteFileSections() { return kSections; }

const std::vector<std::string_view>& SiteFileFieldNames(SiteFileObject object) {
  // Built once, on the first call, so the reference handed out stays valid and repeated calls for
  // many objects build no new lists.
  static const std::array<std::vector<std::string_view>, kSections.size()> names = [] {
    std::array<std::vector<std::string_view>, kSections.size()> lists;
    for (std::size_t i = 0; i < kSections.size(); ++i) lists[i] = NamesOf(kSections[i]);
    return lists;
  }();
  return names[IndexOf(object)];
}
