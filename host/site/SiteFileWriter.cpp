#include "host/site/SiteFileWriter.h"

#include <map>

#include <nlohmann/json.hpp>

#include "host/base/HostError.h"
#include "host/site/SitePaths.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 2;
// The settings of the whole site that name a file or a folder.
constexpr const char* kPathSettings[] = {"siteStructure", "icon", "fontLibraryFolder", "fontAwesomeFolder"};

fs::path Resolved(const std::string& text, const fs::path& folder) { return (folder / text).lexically_normal(); }

// A path as the original gives it, for a site file in `to` rather than `from`: the same text
// in the same folder, else the path as SitePathText writes it.
std::string RebasedText(const std::string& text, const fs::path& from, const fs::path& to) {
  if (text.empty() || from == to) return text;
  return SitePathText(Resolved(text, from), to);
}

void Rebase(Json& field, const fs::path& from, const fs::path& to) {
  if (field.is_string()) field = RebasedText(field.get<std::string>(), from, to);
}

void RebaseSettings(Json& document, const fs::path& from, const fs::path& to) {
  for (const char* setting : kPathSettings) {
    if (document.contains(setting)) Rebase(document[setting], from, to);
  }
  if (document.contains("assets") && document["assets"].is_array()) {
    for (Json& folder : document["assets"]) Rebase(folder, from, to);
  }
  if (document.contains("webFonts") && document["webFonts"].is_array()) {
    for (Json& font : document["webFonts"]) {
      if (font.is_object() && font.contains("file")) Rebase(font["file"], from, to);
    }
  }
}

// The member `key` names `path`: the text it had when that still names the same file, else
// the path relative to `to` when it lies inside, else the whole path.
void SetPath(Json& holder, const char* key, const std::optional<fs::path>& path, const fs::path& from,
             const fs::path& to) {
  if (!path) {
    holder.erase(key);
    return;
  }
  const Json* given = holder.contains(key) ? &holder[key] : nullptr;
  if (given != nullptr && given->is_string() && Resolved(given->get<std::string>(), from) == *path) {
    holder[key] = RebasedText(given->get<std::string>(), from, to);
  } else {
    holder[key] = SitePathText(*path, to);
  }
}

void SetOptionalText(Json& holder, const char* key, const std::optional<CString>& text) {
  if (text) {
    holder[key] = text->ToUtf8();
  } else {
    holder.erase(key);
  }
}

void WriteRect(Json& rect, const RECT& box) {
  if (!rect.is_object()) rect = Json::object();
  rect["left"] = box.left;
  rect["top"] = box.top;
  rect["width"] = std::int64_t{box.right} - box.left;
  rect["height"] = std::int64_t{box.bottom} - box.top;
}

void WriteObject(Json& object, const ObjectDescription& description, const fs::path& from, const fs::path& to) {
  object["plugin"] = description.plugin;
  object["id"] = description.id;
  SetOptionalText(object, "name", description.name);
  WriteRect(object["rect"], description.rect);
  SetPath(object, "record", description.record, from, to);
}

// An object keeps the fields of the object of its identifier that the page had, in their
// order; the identifiers of a page's objects are its own.
Json ObjectsJson(Json original, const PageDescription& page, const fs::path& from, const fs::path& to) {
  std::map<std::string, Json*> byId;
  if (original.is_array()) {
    for (Json& object : original) {
      if (object.is_object() && object.contains("id") && object["id"].is_string()) {
        byId.emplace(object["id"].get<std::string>(), &object);
      }
    }
  }
  Json objects = Json::array();
  for (const ObjectDescription& description : page.objects) {
    Json object = Json::object();
    if (const auto found = byId.find(description.id); found != byId.end()) object = std::move(*found->second);
    byId.erase(description.id);
    WriteObject(object, description, from, to);
    objects.push_back(std::move(object));
  }
  return objects;
}

void WritePage(Json& page, const PageDescription& description, const fs::path& from, const fs::path& to) {
  page["file"] = description.file;
  page["title"] = description.title.ToUtf8();
  SetOptionalText(page, "description", description.description);
  SetOptionalText(page, "name", description.name);
  SetPath(page, "content", description.content, from, to);
  // A page written without objects stays so while it has none.
  if (description.objects.empty() && !page.contains("objects")) return;
  Json original = page.contains("objects") ? std::move(page["objects"]) : Json();
  page["objects"] = ObjectsJson(std::move(original), description, from, to);
}

[[noreturn]] void Refuse(const SiteDescription& site, const std::string& why) {
  throw CHostError(site.siteFile.string() + ": cannot be written back: " + why);
}

Json ParseOriginal(const std::string& original, const SiteDescription& site) {
  Json document;
  try {
    document = Json::parse(original);
  } catch (const Json::exception& error) {
    Refuse(site, error.what());
  }
  if (!document.is_object() || !document.contains("pages") || !document["pages"].is_array()) {
    Refuse(site, "it holds no list of pages");
  }
  return document;
}

}  // namespace

std::string SiteFileText(const std::string& original, const SiteDescription& site, const PageOrigins& origins,
                         const fs::path& siteFile) {
  if (origins.size() != site.pages.size()) Refuse(site, "the pages' places in it are not those of the site");
  Json document = ParseOriginal(original, site);
  const fs::path from = site.siteFile.parent_path().lexically_normal();
  const fs::path to = siteFile.parent_path().lexically_normal();
  RebaseSettings(document, from, to);
  // Assets taken from beside the site file stay the site's where it is saved to.
  if (from != to && !document.contains("assets") && !site.assetFolders.empty()) {
    Json& assets = document["assets"] = Json::array();
    for (const fs::path& folder : site.assetFolders) assets.push_back(SitePathText(folder, to));
  }
  Json& originalPages = document["pages"];
  Json pages = Json::array();
  for (std::size_t i = 0; i < site.pages.size(); ++i) {
    Json page = Json::object();
    if (const std::optional<std::size_t> origin = origins[i]) {
      if (*origin >= originalPages.size() || !originalPages[*origin].is_object()) {
        Refuse(site, "pages[" + std::to_string(*origin) + "] is no page");
      }
      page = std::move(originalPages[*origin]);
    }
    WritePage(page, site.pages[i], from, to);
    pages.push_back(std::move(page));
  }
  document["pages"] = std::move(pages);
  return document.dump(kIndent, ' ', false) + "\n";
}
