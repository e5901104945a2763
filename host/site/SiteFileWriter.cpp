#include "host/site/SiteFileWriter.h"

#include <nlohmann/json.hpp>

#include "host/base/HostError.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 2;

// Relative to the site's folder when the file lies inside it, as a person writes it.
std::string PathText(const fs::path& file, const fs::path& siteFolder) {
  const fs::path relative = file.lexically_normal().lexically_relative(siteFolder.lexically_normal());
  if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
  return file.generic_string();
}

Json RectJson(const RECT& rect) {
  Json json = Json::object();
  json["left"] = rect.left;
  json["top"] = rect.top;
  json["width"] = std::int64_t{rect.right} - rect.left;
  json["height"] = std::int64_t{rect.bottom} - rect.top;
  return json;
}

Json ObjectJson(const ObjectDescription& object, const fs::path& siteFolder) {
  Json json = Json::object();
  json["plugin"] = object.plugin;
  json["id"] = object.id;
  json["rect"] = RectJson(object.rect);
  if (object.record) json["record"] = PathText(*object.record, siteFolder);
  return json;
}

Json ObjectsJson(const PageDescription& page, const fs::path& siteFolder) {
  Json objects = Json::array();
  for (const ObjectDescription& object : page.objects) objects.push_back(ObjectJson(object, siteFolder));
  return objects;
}

Json ParseOriginal(const std::string& original, const SiteDescription& site) {
  Json document;
  try {
    document = Json::parse(original);
  } catch (const Json::exception& error) {
    throw CHostError(site.siteFile.string() + ": cannot be written back: " + error.what());
  }
  if (!document.is_object() || !document.contains("pages") || !document["pages"].is_array() ||
      document["pages"].size() != site.pages.size()) {
    throw CHostError(site.siteFile.string() + ": cannot be written back: its pages are not those of the site");
  }
  return document;
}

}  // namespace

std::string SiteFileText(const std::string& original, const SiteDescription& site) {
  Json document = ParseOriginal(original, site);
  const fs::path siteFolder = site.siteFile.parent_path();
  Json& pages = document["pages"];
  for (std::size_t i = 0; i < site.pages.size(); ++i) {
    Json& page = pages[i];
    if (!page.is_object()) throw CHostError(site.siteFile.string() + ": pages[" + std::to_string(i) + "] is no page");
    // A page written without objects stays so while it has none.
    if (site.pages[i].objects.empty() && !page.contains("objects")) continue;
    page["objects"] = ObjectsJson(site.pages[i], siteFolder);
  }
  return document.dump(kIndent, ' ', false) + "\n";
}
