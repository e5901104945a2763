#pragma once
// A site to publish, as a person describes it in a site file: its site structure, publish
// rules, icon font folders, web fonts, breakpoints, asset folders and pages with their menu
// objects. Every path is absolute, resolved against the folder of the site file.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/CString.h"
#include "platform/CStringArray.h"
#include "platform/Types.h"

struct ObjectDescription {
  std::string plugin;  // "orbalis", "varneth" or the name of a plug-in file of the plug-in folder
  std::string id;      // the object's identifier on the page, a CSS identifier
  RECT rect;
  // The record to load, an existing file; without one the object is a new one.
  std::optional<std::filesystem::path> record;
  // What the menu is called for screen readers: its navigation landmark and its trigger.
  std::optional<CString> name;
  std::string field;  // where the object stands in the site file: "pages[0].objects[1]"
};

struct PageDescription {
  std::string file;  // the published file name, beside the other pages
  CString title;
  // The summary that search results show; the title when none is given.
  std::optional<CString> description;
  // The page's name in the site structure the site file names, through which links to it are
  // found; never given when the structure is derived from the pages.
  std::optional<CString> name;
  // An HTML fragment written into the body before the menus.
  std::optional<std::filesystem::path> content;
  std::vector<ObjectDescription> objects;
};

struct BreakpointDescription {
  int index = -1;
  // Empty for the breakpoint whose settings the page's own style sheet uses.
  std::string mediaQuery;
};

struct WebFontDescription {
  CString family;
  std::filesystem::path file;
};

struct SiteDescription {
  std::filesystem::path siteFile;
  // None when the site file names no site structure: it is derived from the pages then.
  std::optional<std::filesystem::path> siteStructureFile;
  // The language of the pages' text, a language tag such as "en" or "de-CH".
  std::string language = "en";
  // The icon that browsers show for the site's pages; none when not given.
  std::optional<std::filesystem::path> icon;
  CString siteStructureXml;  // the named structure's text; empty when derived
  CStringArray publishFolders;
  // Both end with a separator, as the plug-ins expect of folders.
  CString fontLibraryFolder;
  CString fontAwesomeFolder;
  std::vector<WebFontDescription> webFonts;
  // The breakpoint of the page's own style sheet, then those with a media query each.
  int baseBreakpoint = -1;
  std::vector<BreakpointDescription> mediaBreakpoints;
  // Folders published as they are: one inside the site's folder at the same place inside the
  // output folder, any other under its own name. None holds another, nor the site file.
  std::vector<std::filesystem::path> assetFolders;
  std::vector<PageDescription> pages;
  // Whether a record the site names may be missing, and the object then a new one (a site
  // read for editing); otherwise a missing record is a mistake, found when it is loaded.
  bool recordsMayBeNew = false;
};
