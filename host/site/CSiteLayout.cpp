#include "host/site/CSiteLayout.h"

#include <set>
#include <system_error>

#include "host/base/HostError.h"

namespace fs = std::filesystem;

namespace {

constexpr char kRecordFolderName[] = "records";
constexpr char kRecordExtension[] = ".rec";
constexpr char kFallbackBase[] = "object";

bool IsAsciiLetterOrDigit(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'); }

char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

std::string FieldOf(std::size_t page, std::size_t index) {
  return "pages[" + std::to_string(page) + "].objects[" + std::to_string(index) + "]";
}

}  // namespace

CSiteLayout::CSiteLayout(SiteDescription site) : site_(std::move(site)) {}

std::string CSiteLayout::IdentifierBase(const std::string& name) {
  std::string base;
  for (char ch : name) {
    ch = AsciiLower(ch);
    if (IsAsciiLetterOrDigit(ch)) base += ch;
  }
  // An identifier must not start with a digit.
  if (base.empty() || (base[0] >= '0' && base[0] <= '9')) return kFallbackBase;
  return base;
}

fs::path CSiteLayout::RecordFolder() const { return site_.siteFile.parent_path() / kRecordFolderName; }

bool CSiteLayout::MoveObject(std::size_t page, std::size_t index, const RECT& box) {
  ObjectDescription& object = MutableObjects(page).at(index);
  if (object.rect == box) return false;
  object.rect = box;
  dirty_ = true;
  return true;
}

std::set<fs::path> CSiteLayout::UsedRecordFiles() const {
  std::set<fs::path> records;
  for (const PageDescription& page : site_.pages) {
    for (const ObjectDescription& object : page.objects) {
      if (object.record) records.insert(object.record->lexically_normal());
    }
  }
  return records;
}

fs::path CSiteLayout::RecordFileOf(const std::string& stem) const {
  return (RecordFolder() / (stem + kRecordExtension)).lexically_normal();
}

bool CSiteLayout::IsFreeRecordFile(const fs::path& record, const std::set<fs::path>& used) {
  std::error_code error;
  return !used.contains(record) && !fs::exists(record, error);
}

std::pair<std::string, fs::path> CSiteLayout::FreeName(std::size_t page, const std::string& base) const {
  std::set<std::string> ids;
  for (const ObjectDescription& object : Objects(page)) ids.insert(object.id);
  const std::set<fs::path> used = UsedRecordFiles();
  // Each number is refused by at most one object or file, so the search ends.
  for (std::size_t number = 1;; ++number) {
    std::string id = base + std::to_string(number);
    fs::path record = RecordFileOf(id);
    if (!ids.contains(id) && IsFreeRecordFile(record, used)) return {std::move(id), std::move(record)};
  }
}

fs::path CSiteLayout::FreeRecordFile(const std::string& stem) const {
  const std::set<fs::path> used = UsedRecordFiles();
  fs::path record = RecordFileOf(stem);
  for (std::size_t number = 2; !IsFreeRecordFile(record, used); ++number) {
    record = RecordFileOf(stem + "-" + std::to_string(number));
  }
  return record;
}

std::size_t CSiteLayout::AddObject(std::size_t page, const std::string& plugin, const std::string& baseName,
                                   const RECT& box) {
  auto [id, record] = FreeName(page, IdentifierBase(baseName));
  std::vector<ObjectDescription>& objects = MutableObjects(page);
  ObjectDescription object;
  object.plugin = plugin;
  object.id = std::move(id);
  object.rect = box;
  object.record = std::move(record);
  object.field = FieldOf(page, objects.size());
  objects.push_back(std::move(object));
  dirty_ = true;
  return objects.size() - 1;
}

void CSiteLayout::RemoveObject(std::size_t page, std::size_t index) {
  std::vector<ObjectDescription>& objects = MutableObjects(page);
  if (index >= objects.size())
    throw CHostError("no object " + std::to_string(index) + " on page " + std::to_string(page));
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
  Renumber(page);
  dirty_ = true;
}

const fs::path& CSiteLayout::GiveRecordFile(std::size_t page, std::size_t index) {
  ObjectDescription& object = MutableObjects(page).at(index);
  if (!object.record) {
    object.record = FreeRecordFile(object.id);
    dirty_ = true;
  }
  return *object.record;
}

void CSiteLayout::Renumber(std::size_t page) {
  std::vector<ObjectDescription>& objects = MutableObjects(page);
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i].field = FieldOf(page, i);
}
