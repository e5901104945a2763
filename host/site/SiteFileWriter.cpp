#include "host/site/SiteFileWriter.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "host/base/CJsonTextWriter.h"
#include "host/base/HostError.h"
#include "host/site/SitePaths.h"

namespace fs = std::filesystem;

namespace {

using Json = rapidjson::Value;

constexpr unsigned kIndent = 2;
// The settings of the whole site that name a file or a folder.
constexpr const char* kPathSettings[] = {"siteStructure", "icon", "fontLibraryFolder", "fontAwesomeFolder"};

std::string_view TextOf(const Json& text) { return std::string_view(text.GetString(), text.GetStringLength()); }

fs::path Resolved(std::string_view text, const fs::path& folder) {
  return (folder / fs::path(text)).lexically_normal();
}

[[noreturn]] void Refuse(const SiteDescription& site, const std::string& why) {
  throw CHostError(site.siteFile.string() + ": cannot be written back: " + why);
}

// The site file's document as it was read, changed into the site's as it is now.
class CSiteFileDocument {
 public:
  CSiteFileDocument(const std::string& original, const SiteDescription& site, const fs::path& siteFile)
      : site_(site),
        from_(site.siteFile.parent_path().lexically_normal()),
        to_(siteFile.parent_path().lexically_normal()) {
    document_.Parse<rapidjson::kParseValidateEncodingFlag>(original.data(), original.size());
    if (document_.HasParseError()) Refuse(site_, rapidjson::GetParseError_En(document_.GetParseError()));
    const Json* pages = document_.IsObject() ? MemberOf(document_, "pages") : nullptr;
    if (pages == nullptr || !pages->IsArray()) Refuse(site_, "it holds no list of pages");
    KeepEachKeyOnce(document_);
  }

  void WriteSite(const PageOrigins& origins) {
    RebaseSettings();
    // Assets taken from beside the site file stay the site's where it is saved to.
    if (from_ != to_ && MemberOf(document_, "assets") == nullptr && !site_.assetFolders.empty()) {
      Json assets(rapidjson::kArrayType);
      for (const fs::path& folder : site_.assetFolders) assets.PushBack(String(SitePathText(folder, to_)), Allocator());
      Member(document_, "assets") = assets;
    }
    Json& originalPages = Member(document_, "pages");
    Json pages(rapidjson::kArrayType);
    pages.Reserve(static_cast<rapidjson::SizeType>(site_.pages.size()), Allocator());
    for (std::size_t i = 0; i < site_.pages.size(); ++i) {
      Json page(rapidjson::kObjectType);
      if (const std::optional<std::size_t> origin = origins[i]) {
        if (*origin >= originalPages.Size() || !originalPages[static_cast<rapidjson::SizeType>(*origin)].IsObject()) {
          Refuse(site_, "pages[" + std::to_string(*origin) + "] is no page");
        }
        page = originalPages[static_cast<rapidjson::SizeType>(*origin)];
      }
      WritePage(page, site_.pages[i]);
      pages.PushBack(page, Allocator());
    }
    originalPages = pages;
  }

  // The text of the document; the reader takes whole numbers only, written as they were read.
  std::string Text() const {
    rapidjson::StringBuffer out;
    CJsonIndentedWriter json(out, NonUtf8Text::kRefuse);
    json.SetIndent(' ', kIndent);
    if (!document_.Accept(json)) Refuse(site_, "a path or a text of it is not UTF-8");
    out.Put('\n');
    return WrittenText(out);
  }

 private:
  rapidjson::Document::AllocatorType& Allocator() { return document_.GetAllocator(); }

  // A JSON string of its own, for the document. A name of a file that is not UTF-8 cannot be
  // written without naming another file; it is shown with its faults replaced.
  Json String(std::string_view text) {
    if (!IsUtf8(text)) Refuse(site_, "\"" + CString::FromUtf8(text).ToUtf8() + "\" is not UTF-8");
    return Json(text.data(), static_cast<rapidjson::SizeType>(text.size()), Allocator());
  }

  // Where `key` stands among the members of an object, if it does. Members are taken by their
  // places: RapidJSON's member iterators compare ambiguously in C++20.
  static std::optional<rapidjson::SizeType> PlaceOf(const Json& object, std::string_view key) {
    for (rapidjson::SizeType i = 0; i < object.MemberCount(); ++i) {
      if (TextOf(object.MemberBegin()[i].name) == key) return i;
    }
    return std::nullopt;
  }

  static Json* MemberOf(Json& object, std::string_view key) {
    const std::optional<rapidjson::SizeType> place = PlaceOf(object, key);
    return place ? &object.MemberBegin()[*place].value : nullptr;
  }

  // The member `key` of an object, made last, null, when the object has none.
  Json& Member(Json& object, std::string_view key) {
    if (Json* member = MemberOf(object, key)) return *member;
    object.AddMember(String(key), Json(), Allocator());
    return object.MemberBegin()[object.MemberCount() - 1].value;
  }

  static void Erase(Json& object, std::string_view key) {
    if (const std::optional<rapidjson::SizeType> place = PlaceOf(object, key)) {
      object.EraseMember(object.MemberBegin() + *place);
    }
  }

  // A key given twice in an object is kept once, where it first stood, with the value given
  // last: the one the reader took, and the one the site's changes go to.
  void KeepEachKeyOnce(Json& value) {
    if (value.IsArray()) {
      for (Json& element : value.GetArray()) KeepEachKeyOnce(element);
      return;
    }
    if (!value.IsObject()) return;
    const Json::MemberIterator members = value.MemberBegin();
    for (rapidjson::SizeType i = 0; i < value.MemberCount(); ++i) KeepEachKeyOnce(members[i].value);
    keys_.clear();
    for (rapidjson::SizeType i = 0; i < value.MemberCount(); ++i) keys_.push_back(TextOf(members[i].name));
    std::sort(keys_.begin(), keys_.end());
    if (std::adjacent_find(keys_.begin(), keys_.end()) != keys_.end()) FoldRepeatedKeys(value);
  }

  static void FoldRepeatedKeys(Json& object) {
    std::unordered_map<std::string, std::size_t> placeOf;
    const Json::MemberIterator members = object.MemberBegin();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < object.MemberCount(); ++i) {
      const auto [place, added] = placeOf.emplace(TextOf(members[i].name), kept);
      if (!added) {
        members[place->second].value = members[i].value;
        continue;
      }
      if (kept != i) {
        members[kept].name = members[i].name;
        members[kept].value = members[i].value;
      }
      ++kept;
    }
    object.EraseMember(members + kept, object.MemberEnd());
  }

  // A path as the original gives it, for a site file in `to_` rather than `from_`: the same
  // text in the same folder, else the path as SitePathText writes it.
  std::string RebasedText(std::string_view text) const {
    if (text.empty() || from_ == to_) return std::string(text);
    return SitePathText(Resolved(text, from_), to_);
  }

  void Rebase(Json& field) {
    if (field.IsString() && from_ != to_) field = String(RebasedText(TextOf(field)));
  }

  void RebaseSettings() {
    for (const char* setting : kPathSettings) {
      if (Json* field = MemberOf(document_, setting)) Rebase(*field);
    }
    if (Json* assets = MemberOf(document_, "assets"); assets != nullptr && assets->IsArray()) {
      for (Json& folder : assets->GetArray()) Rebase(folder);
    }
    if (Json* fonts = MemberOf(document_, "webFonts"); fonts != nullptr && fonts->IsArray()) {
      for (Json& font : fonts->GetArray()) {
        if (!font.IsObject()) continue;
        if (Json* file = MemberOf(font, "file")) Rebase(*file);
      }
    }
  }

  // The member `key` names `path`: the text it had when that still names the same file, else
  // the path relative to `to_` when it lies inside, else the whole path.
  void SetPath(Json& holder, const char* key, const std::optional<fs::path>& path) {
    if (!path) return Erase(holder, key);
    const Json* given = MemberOf(holder, key);
    if (given != nullptr && given->IsString() && Resolved(TextOf(*given), from_) == *path) {
      Member(holder, key) = String(RebasedText(TextOf(*given)));
    } else {
      Member(holder, key) = String(SitePathText(*path, to_));
    }
  }

  void SetOptionalText(Json& holder, const char* key, const std::optional<CString>& text) {
    if (text) {
      Member(holder, key) = String(text->ToUtf8());
    } else {
      Erase(holder, key);
    }
  }

  void WriteRect(Json& rect, const RECT& box) {
    if (!rect.IsObject()) rect.SetObject();
    Member(rect, "left") = Json(box.left);
    Member(rect, "top") = Json(box.top);
    Member(rect, "width") = Json(std::int64_t{box.right} - box.left);
    Member(rect, "height") = Json(std::int64_t{box.bottom} - box.top);
  }

  void WriteObject(Json& object, const ObjectDescription& description) {
    Member(object, "plugin") = String(description.plugin);
    Member(object, "id") = String(description.id);
    SetOptionalText(object, "name", description.name);
    WriteRect(Member(object, "rect"), description.rect);
    SetPath(object, "record", description.record);
  }

  // An object keeps the fields of the object of its identifier that the page had, in their
  // order; the identifiers of a page's objects are its own.
  Json ObjectsJson(Json& original, const PageDescription& page) {
    std::map<std::string, Json*, std::less<>> byId;
    if (original.IsArray()) {
      for (Json& object : original.GetArray()) {
        if (!object.IsObject()) continue;
        if (const Json* id = MemberOf(object, "id"); id != nullptr && id->IsString()) {
          byId.emplace(TextOf(*id), &object);
        }
      }
    }
    Json objects(rapidjson::kArrayType);
    for (const ObjectDescription& description : page.objects) {
      Json object(rapidjson::kObjectType);
      if (const auto found = byId.find(description.id); found != byId.end()) {
        object = *found->second;
        byId.erase(found);
      }
      WriteObject(object, description);
      objects.PushBack(object, Allocator());
    }
    return objects;
  }

  void WritePage(Json& page, const PageDescription& description) {
    Member(page, "file") = String(description.file);
    Member(page, "title") = String(description.title.ToUtf8());
    SetOptionalText(page, "description", description.description);
    SetOptionalText(page, "name", description.name);
    SetPath(page, "content", description.content);
    Json* given = MemberOf(page, "objects");
    // A page written without objects stays so while it has none.
    if (description.objects.empty() && given == nullptr) return;
    Json original;
    if (given != nullptr) original = *given;
    Member(page, "objects") = ObjectsJson(original, description);
  }

  const SiteDescription& site_;
  const fs::path from_;
  const fs::path to_;
  rapidjson::Document document_;
  // The keys of the object being looked through.
  std::vector<std::string_view> keys_;
};

}  // namespace

std::string SiteFileText(const std::string& original, const SiteDescription& site, const PageOrigins& origins,
                         const fs::path& siteFile) {
  if (origins.size() != site.pages.size()) Refuse(site, "the pages' places in it are not those of the site");
  CSiteFileDocument document(original, site, siteFile);
  document.WriteSite(origins);
  return document.Text();
}
