#include "examples/sitegenerator/GeneratedSite.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "examples/recordmaker/RecipeRecord.h"
#include "host/base/HostError.h"
#include "host/base/HostFiles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kItemsPerMenu = 20;
constexpr int kPagesPerFolder = 100;
constexpr int kVarnethChildren = 3;
constexpr const char* kGuide = "file://files/guide.pdf";

constexpr std::array<const char*, kItemsPerMenu> kIcons = {
    "home",   "user",     "users",  "gear",       "envelope",      "file-pdf-o",     "book",
    "bell",   "calendar", "camera", "cloud",      "comment",       "heart",          "star",
    "search", "phone",    "globe",  "map-marker", "shopping-cart", "question-circle"};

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
    if ((page + 1) % kPagesPerFolder == 0 || page + 1 == pages) xml += "  </folder>\r\n";
  }
  return xml + "</site>\r\n";
}

// The address of a menu's item: the pages after this one, with the guide and an e-mail
// address among them.
std::string ItemAddress(int page, int pages, int item) {
  if (item == 5) return kGuide;
  if (item == 4) return "mailto:hello@example.com";
  const std::string address = "./" + PageFile((page + item + 1) % pages);
  return item == 2 ? address + "#top" : address;
}

json Item(int page, int pages, int item) {
  return {{"text", "Link " + std::to_string(item + 1) + " of " + PageName(page)},
          {"url", ItemAddress(page, pages, item)},
          {"icon", kIcons[item]}};
}

json OrbalisRecipe(int page, int pages, bool svg) {
  json items = json::array();
  for (int item = 0; item < kItemsPerMenu; ++item) items.push_back(Item(page, pages, item));
  json settings = {{"backColor", "#1565C0"}, {"iconColor", "#FFFFFF"}, {"fontName", "DejaVu Sans"}};
  if (svg) settings["publishIconsAsSvg"] = true;
  return {{"plugin", "orbalis"}, {"settings", settings}, {"items", items}};
}

json VarnethRecipe(int page, int pages) {
  json items = json::array();
  for (int item = 0; item < kItemsPerMenu; item += kVarnethChildren + 1) {
    json parent = Item(page, pages, item);
    parent["items"] = json::array();
    for (int child = item + 1; child <= item + kVarnethChildren; ++child)
      parent["items"].push_back(Item(page, pages, child));
    items.push_back(parent);
  }
  return {{"plugin", "varneth"},
          {"settings", {{"fontName", "DejaVu Sans"}}},
          {"breakpoints", {{"1", 9}}},
          {"items", items}};
}

json Object(const std::string& plugin, const std::string& id, int left, int width, int height,
            const std::string& record) {
  return {{"plugin", plugin},
          {"id", id},
          {"rect", {{"left", left}, {"top", 20}, {"width", width}, {"height", height}}},
          {"record", record}};
}

void WriteRecords(const fs::path& folder, const std::string& stem, int page, int pages) {
  MakeRecipeRecord(VarnethRecipe(page, pages), folder / (stem + "-varneth.json"))
      .WriteToFile(folder / (stem + "-varneth.rec"));
  MakeRecipeRecord(OrbalisRecipe(page, pages, true), folder / (stem + "-svg.json"))
      .WriteToFile(folder / (stem + "-svg.rec"));
  MakeRecipeRecord(OrbalisRecipe(page, pages, false), folder / (stem + "-icons.json"))
      .WriteToFile(folder / (stem + "-icons.rec"));
}

json WritePage(const fs::path& folder, int page, int pages, GeneratedRecords records) {
  const bool shared = records == GeneratedRecords::kShared;
  const std::string stem = shared ? "records/shared" : "records/" + PageNumber(page);
  if (!shared || page == 0) WriteRecords(folder, stem, page, pages);
  return {{"file", PageFile(page)},
          {"title", PageName(page)},
          {"name", PageName(page)},
          {"objects",
           {Object("varneth", "sideMenu", 20, 48, 48, stem + "-varneth.rec"),
            Object("orbalis", "svgMenu", 760, 56, 320, stem + "-svg.rec"),
            Object("orbalis", "mainMenu", 1000, 64, 400, stem + "-icons.rec")}}};
}

// A small document that readers open; its bytes do not matter, only that it is copied.
constexpr const char* kGuidePdf =
    "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
    "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";

// The site file compact, one page a line: half the bytes of an indented file, so that a site of
// 200,000 pages stays well within the largest site file zvhost reads.
std::string SiteFileText(const json& settings, const std::vector<std::string>& pages) {
  std::string text = settings.dump();
  text.pop_back();
  text += ",\"pages\":[\n";
  for (std::size_t page = 0; page < pages.size(); ++page)
    text += pages[page] + (page + 1 < pages.size() ? ",\n" : "\n");
  return text + "]}\n";
}

}  // namespace

fs::path WriteGeneratedSite(const fs::path& folder, int pages, GeneratedRecords records) {
  std::error_code error;
  if (fs::exists(folder, error) && !(fs::is_directory(folder, error) && fs::is_empty(folder, error))) {
    throw CHostError(folder.string() + " is not an empty folder; give a new or empty one");
  }
  for (const char* sub : {"records", "files"}) {
    fs::create_directories(folder / sub, error);
    if (error) throw CHostError("cannot create " + (folder / sub).string() + ": " + error.message());
  }
  WriteWholeFile(folder / "site.xml", SiteStructure(pages));
  WriteWholeFile(folder / "files" / "guide.pdf", kGuidePdf);
  std::vector<std::string> pageLines;
  pageLines.reserve(static_cast<std::size_t>(pages));
  for (int page = 0; page < pages; ++page) pageLines.push_back(WritePage(folder, page, pages, records).dump());
  const json settings = {
      {"siteStructure", "site.xml"},
      {"publishFolders", {"pdf|files"}},
      {"webFonts", {{{"family", "DejaVu Sans"}, {"file", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}}}},
      {"breakpoints", {{{"index", 0}}, {{"index", 1}, {"mediaQuery", "(max-width: 640px)"}}}}};
  const fs::path siteFile = folder / "site.json";
  WriteWholeFile(siteFile, SiteFileText(settings, pageLines));
  return siteFile;
}
