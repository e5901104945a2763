/*
 * Builds a complete sample site on disk out of page numbers, so the same arguments give the same
 * recipes, addresses and site file. WriteGeneratedSite checks and makes the folders, writes the
 * site structure and the PDF, then calls WritePage for each page. WritePage has record files made
 * from JSON recipes held in memory, through MakeRecipeRecord, and returns the page's line of JSON;
 * the lines are joined into site.json at the end. Pages count from 0 in the code and from 1 in
 * file names and titles.
 */
#include "examples/sitegenerator/GeneratedSite.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "examples/recordmaker/RecipeRecord.h"
#include "host/base/CJsonTextWriter.h"
#include "host/base/HostError.h"
#include "host/base/HostFiles.h"

namespace {

namespace fs = std::filesystem;

// Has to match the number of icons and stay a multiple of kVarnethChildren + 1: the Varneth menu
// takes items in groups of four, from 0 to 3 up to 16 to 19, and a part group would index past
// kIcons.
constexpr int kItemsPerMenu = 20;
constexpr int kPagesPerFolder = 100;
constexpr int kVarnethChildren = 3;
constexpr const char* kGuide = "file://files/guide.pdf";

constexpr std::array<const char*, kItemsPerMenu> kIcons = {
    "home",   "user",     "users",  "gear",       "envelope",      "file-pdf-o",     "book",
    "bell",   "calendar", "camera", "cloud",      "comment",       "heart",          "star",
    "search", "phone",    "globe",  "map-marker", "shopping-cart", "question-circle"};

// Page 0 becomes "00001". Five digits are a minimum width, so page 99999 gives "100000", and the
// ten digits of the largest int still fit the buffer.
std::string PageNumber(int page) {
  char text[16];
  std::snprintf(text, sizeof text, "%05d", page + 1);
  return text;
}

std::string PageFile(int page) { return "page-" + PageNumber(page) + ".html"; }
std::string PageName(int page) { return "Page " + PageNumber(page); }

std::string SiteStructure(int pages) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<site>\r\n";
  for (int page = 0; page < pages; ++page) {
    if (page % kPagesPerFolder == 0) {
      xml += "  <folder name=\"Section " + std::to_string(page / kPagesPerFolder + 1) + "\">\r\n";
    }
    xml += "    <page name=\"" + PageName(page) + "\" url=\"./" + PageFile(page) + "\">\r\n";
    xml += "      <bookmark name=\"top\"/>\r\n    </page>\r\n";
    // With 250 pages the folders close after pages 100, 200 and 250. The second test closes a last
    // folder that is not full, and the || keeps a full last folder from being closed twice.
    if ((page + 1) % kPagesPerFolder == 0 || page + 1 == pages) xml += "  </folder>\r\n";
  }
  return xml + "</site>\r\n";
}

// The address of a menu's item: the pages after this one, with the guide and an e-mail
// address among them.
std::string ItemAddress(int page, int pages, int item) {
  if (item == 5) return kGuide;
  if (item == 4) return "mailto:hello@example.com";
  // The remainder wraps the last pages round to the first: with 100 pages, item 0 of page 99 links
  // to page 0, page-00001.html. Item 2 adds the bookmark that SiteStructure gives each page.
  const std::string address = "./" + PageFile((page + item + 1) % pages);
  return item == 2 ? address + "#top" : address;
}

void Member(CJsonLineWriter& json, std::string_view key, std::string_view text) {
  json.Key(key);
  json.String(text);
}

// A bool would convert to int here and be written as a number, so a flag goes through Key and Bool
// instead, as in OrbalisRecipe.
void Member(CJsonLineWriter& json, std::string_view key, int number) {
  json.Key(key);
  json.Int(number);
}

// A menu item, with the items after it as its own when it has children.
void WriteItem(CJsonLineWriter& json, int page, int pages, int item, int children = 0) {
  json.StartObject();
  Member(json, "text", "Link " + std::to_string(item + 1) + " of " + PageName(page));
  Member(json, "url", ItemAddress(page, pages, item));
  Member(json, "icon", kIcons[item]);
  if (children > 0) {
    json.Key("items");
    json.StartArray();
    for (int child = item + 1; child <= item + children; ++child) WriteItem(json, page, pages, child);
    json.EndArray();
  }
  json.EndObject();
}

// The line of JSON of an object whose members `writeMembers` writes.
template <typename WriteMembers>
std::string ObjectLine(const WriteMembers& writeMembers) {
  rapidjson::StringBuffer out;
  CJsonLineWriter json(out, NonUtf8Text::kRefuse);
  json.StartObject();
  writeMembers(json);
  json.EndObject();
  return WrittenText(out);
}

std::string OrbalisRecipe(int page, int pages, bool svg) {
  return ObjectLine([&](CJsonLineWriter& json) {
    Member(json, "plugin", "orbalis");
    json.Key("settings");
    json.StartObject();
    Member(json, "backColor", "#1565C0");
    Member(json, "iconColor", "#FFFFFF");
    Member(json, "fontName", "DejaVu Sans");
    if (svg) {
      json.Key("publishIconsAsSvg");
      json.Bool(true);
    }
    json.EndObject();
    json.Key("items");
    json.StartArray();
    for (int item = 0; item < kItemsPerMenu; ++item) WriteItem(json, page, pages, item);
    json.EndArray();
  });
}

std::string VarnethRecipe(int page, int pages) {
  return ObjectLine([&](CJsonLineWriter& json) {
    Member(json, "plugin", "varneth");
    json.Key("settings");
    json.StartObject();
    Member(json, "fontName", "DejaVu Sans");
    json.EndObject();
    json.Key("breakpoints");
    json.StartObject();
    // Breakpoint 1 is the index that kSiteSettings gives the 640px media query; 9 is the caption
    // size stored for it.
    Member(json, "1", 9);
    json.EndObject();
    json.Key("items");
    json.StartArray();
    // Steps over the children already written: the parents are 0, 4, 8, 12 and 16, which makes 20
    // items in all.
    for (int item = 0; item < kItemsPerMenu; item += kVarnethChildren + 1) {
      WriteItem(json, page, pages, item, kVarnethChildren);
    }
    json.EndArray();
  });
}

void WriteObject(CJsonLineWriter& json, std::string_view plugin, std::string_view id, int left, int width, int height,
                 const std::string& record) {
  json.StartObject();
  Member(json, "plugin", plugin);
  Member(json, "id", id);
  json.Key("rect");
  json.StartObject();
  Member(json, "left", left);
  Member(json, "top", 20);
  Member(json, "width", width);
  Member(json, "height", height);
  json.EndObject();
  Member(json, "record", record);
  json.EndObject();
}

void WriteRecords(const fs::path& folder, const std::string& stem, int page, int pages) {
  MakeRecipeRecord(VarnethRecipe(page, pages), folder / (stem + "-varneth.json"))
      .WriteToFile(folder / (stem + "-varneth.rec"));
  MakeRecipeRecord(OrbalisRecipe(page, pages, true), folder / (stem + "-svg.json"))
      .WriteToFile(folder / (stem + "-svg.rec"));
  MakeRecipeRecord(OrbalisRecipe(page, pages, false), folder / (stem + "-icons.json"))
      .WriteToFile(folder / (stem + "-icons.rec"));
}

// The page's line of the site file.
std::string WritePage(const fs::path& folder, int page, int pages, GeneratedRecords records) {
  const bool shared = records == GeneratedRecords::kShared;
  const std::string stem = shared ? "records/shared" : "records/" + PageNumber(page);
  // Shared records are written once, with page 0, so every page then shows menus whose links were
  // worked out for the first page. The record paths in the objects are relative to the site
  // folder.
  if (!shared || page == 0) WriteRecords(folder, stem, page, pages);
  return ObjectLine([&](CJsonLineWriter& json) {
    Member(json, "file", PageFile(page));
    Member(json, "title", PageName(page));
    Member(json, "name", PageName(page));
    json.Key("objects");
    json.StartArray();
    WriteObject(json, "varneth", "sideMenu", 20, 48, 48, stem + "-varneth.rec");
    WriteObject(json, "orbalis", "svgMenu", 760, 56, 320, stem + "-svg.rec");
    WriteObject(json, "orbalis", "mainMenu", 1000, 64, 400, stem + "-icons.rec");
    json.EndArray();
  });
}

// The settings of the whole site, up to its pages.
constexpr const char* kSiteSettings =
    R"json({"siteStructure":"site.xml","publishFolders":["pdf|files"],)json"
    R"json("webFonts":[{"family":"DejaVu Sans","file":"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}],)json"
    R"json("breakpoints":[{"index":0},{"index":1,"mediaQuery":"(max-width: 640px)"}],)json";

// A small document that readers open; its bytes do not matter, only that it is copied.
constexpr const char* kGuidePdf =
    "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
    "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";

// The site file compact, one page a line: half the bytes of an indented file, so that a site of
// 200,000 pages stays well within the largest site file zvhost reads.
std::string SiteFileText(const std::vector<std::string>& pages) {
  // kSiteSettings ends in a comma and leaves its object open; the pages array completes it, with
  // no comma after the last line, as JSON requires.
  std::string text = kSiteSettings;
  text += "\"pages\":[\n";
  for (std::size_t page = 0; page < pages.size(); ++page)
    text += pages[page] + (page + 1 < pages.size() ? ",\n" : "\n");
  return text + "]}\n";
}

}  // namespace

fs::path WriteGeneratedSite(const fs::path& folder, int pages, GeneratedRecords records) {
  std::error_code error;
  // A path that is a file is refused as well, since only an empty directory passes.
  if (fs::exists(folder, error) && !(fs::is_directory(folder, error) && fs::is_empty(folder, error))) {
    throw CHostError(folder.string() + " is not an empty folder; give a new or empty one");
  }
  for (const char* sub : {"records", "files"}) {
    // Also makes folder itself. The result is not tested, because it is false for a directory that
    // exists already; error is what tells a failure.
    fs::create_directories(folder / sub, error);
    if (error) throw CHostError("cannot create " + (folder / sub).string() + ": " + error.message());
  }
  WriteWholeFile(folder / "site.xml", SiteStructure(pages));
  WriteWholeFile(folder / "files" / "guide.pdf", kGuidePdf);
  std::vector<std::string> pageLines;
  pageLines.reserve(static_cast<std::size_t>(pages));
  for (int page = 0; page < pages; ++page) pageLines.push_back(WritePage(folder, page, pages, records));
  const fs::path siteFile = folder / "site.json";
  // Written last, so a run that fails on a record leaves no site.json.
  WriteWholeFile(siteFile, SiteFileText(pageLines));
  return siteFile;
}
