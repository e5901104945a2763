/*
 * Holds the site's description and changes it in memory, checking indexes and page file names
 * before it alters anything. Every insertion and removal also keeps three things in line with the
 * pages: the origins, which tie a page to its place in the text last read or saved; the count of
 * objects using each record file; and the field names of the objects that shifted. It writes no
 * files, and looks at the disk just to avoid record names already taken there.
 */
#include "host/site/CSiteLayout.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "host/base/HostError.h"
#include "host/base/MessageText.h"
#include "host/site/SiteFileReader.h"

namespace fs = std::filesystem;

namespace {

constexpr char kRecordFolderName[] = "records";
constexpr char kRecordExtension[] = ".rec";
constexpr char kFallbackBase[] = "object";
constexpr char kNewPageStem[] = "page";
constexpr char kNewPageExtension[] = ".html";
constexpr char kNewPageTitle[] = "Page ";

// Capitals answer false, so IdentifierBase lowers each character first.
bool IsAsciiLetterOrDigit(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'); }

char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// The form of an object's place in messages: page 1, object 0 gives "pages[1].objects[0]".
std::string FieldOf(std::size_t page, std::size_t index) {
  return "pages[" + std::to_string(page) + "].objects[" + std::to_string(index) + "]";
}

// Leaves the page's objects as they are.
void Apply(PageDescription& page, const PageProperties& properties) {
  page.file = properties.file;
  page.title = properties.title;
  page.description = properties.description;
}

}  // namespace

CSiteLayout::CSiteLayout(SiteDescription site) : site_(std::move(site)) {
  origins_.reserve(site_.pages.size());
  for (std::size_t page = 0; page < site_.pages.size(); ++page) origins_.emplace_back(page);
}

// "Push Button 2" becomes "pushbutton2". Bytes outside ASCII are dropped, and "3D Box" gives
// "3dbox", which starts with a digit and so becomes "object".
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

// The answer lets the caller leave the live object alone when the box is the same.
bool CSiteLayout::MoveObject(std::size_t page, std::size_t index, const RECT& box) {
  ObjectDescription& object = MutableObjects(page).at(index);
  if (object.rect == box) return false;
  object.rect = box;
  return true;
}

// Counted on first need, then kept up by CountRecord. Paths are normalized so that two spellings
// of one file share a count, and it is a count because several objects may share a record.
std::map<fs::path, std::size_t>& CSiteLayout::UsedRecordFiles() {
  if (!usedRecords_) {
    usedRecords_.emplace();
    for (const PageDescription& page : site_.pages) {
      for (const ObjectDescription& object : page.objects) {
        if (object.record) ++(*usedRecords_)[object.record->lexically_normal()];
      }
    }
  }
  return *usedRecords_;
}

void CSiteLayout::CountRecord(const ObjectDescription& object, int change) {
  // Before the first count there is nothing to keep up: UsedRecordFiles will count the pages as
  // they then stand.
  if (!usedRecords_ || !object.record) return;
  const fs::path record = object.record->lexically_normal();
  std::size_t& count = (*usedRecords_)[record];
  if (change > 0) {
    ++count;
  } else if (--count == 0) {
    usedRecords_->erase(record);
  }
}

// "button1" gives records/button1.rec beside the site file; after MarkSaved that is the folder of
// the new site file.
fs::path CSiteLayout::RecordFileOf(const std::string& stem) const {
  return (RecordFolder() / (stem + kRecordExtension)).lexically_normal();
}

bool CSiteLayout::IsFreeRecordFile(const fs::path& record) {
  std::error_code error;
  // Both tests are needed. A placed object's record may not be on disk yet, and a file on disk may
  // belong to a removed object or another site.
  return !UsedRecordFiles().contains(record) && !fs::exists(record, error);
}

// The id must be new on this page, the record file new in the whole site. With button1 and button2
// on the page and button3.rec used by another page, the answer is button4 for both.
std::pair<std::string, fs::path> CSiteLayout::FreeName(std::size_t page, const std::string& base) {
  std::set<std::string> ids;
  for (const ObjectDescription& object : Objects(page)) ids.insert(object.id);
  // Each number is refused by at most one object or file, so the search ends.
  for (std::size_t number = 1;; ++number) {
    std::string id = base + std::to_string(number);
    fs::path record = RecordFileOf(id);
    if (!ids.contains(id) && IsFreeRecordFile(record)) return {std::move(id), std::move(record)};
  }
}

// The plain stem is tried first, then numbers from 2: "logo.rec", "logo-2.rec", "logo-3.rec".
fs::path CSiteLayout::FreeRecordFile(const std::string& stem) {
  fs::path record = RecordFileOf(stem);
  for (std::size_t number = 2; !IsFreeRecordFile(record); ++number) {
    record = RecordFileOf(stem + "-" + std::to_string(number));
  }
  return record;
}

std::size_t CSiteLayout::AddObject(std::size_t page, const std::string& plugin, const std::string& baseName,
                                   const RECT& box) {
  auto [id, record] = FreeName(page, IdentifierBase(baseName));
  ObjectDescription object;
  object.plugin = plugin;
  object.id = std::move(id);
  object.rect = box;
  object.record = std::move(record);
  // The end of the list is the top of the drawing order.
  const std::size_t index = Objects(page).size();
  InsertObject(page, index, std::move(object));
  return index;
}

void CSiteLayout::InsertObject(std::size_t page, std::size_t index, ObjectDescription object) {
  std::vector<ObjectDescription>& objects = MutableObjects(page);
  // An index equal to the size is allowed and appends.
  if (index > objects.size()) throw CHostError("no place " + std::to_string(index) + " on page " + Page(page).file);
  // Counted before the move below, which may leave the object without its record path.
  CountRecord(object, +1);
  objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
  Renumber(page, page + 1);
}

ObjectDescription CSiteLayout::RemoveObject(std::size_t page, std::size_t index) {
  std::vector<ObjectDescription>& objects = MutableObjects(page);
  if (index >= objects.size()) throw CHostError("no object " + std::to_string(index) + " on page " + Page(page).file);
  ObjectDescription removed = std::move(objects[index]);
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
  CountRecord(removed, -1);
  Renumber(page, page + 1);
  return removed;
}

bool CSiteLayout::GiveRecordFile(std::size_t page, std::size_t index) {
  ObjectDescription& object = MutableObjects(page).at(index);
  if (object.record) return false;
  // The free name is sought before the object has it, so a first count made in that search does
  // not include it and the next line counts it once.
  object.record = FreeRecordFile(object.id);
  CountRecord(object, +1);
  return true;
}

void CSiteLayout::CheckPageFile(const std::string& file, std::optional<std::size_t> except) const {
  if (!IsPageFileName(file)) {
    throw CHostError(QuotedText(file) + " cannot be a page's file name: give " + kPageFileNameForm);
  }
  for (std::size_t page = 0; page < PageCount(); ++page) {
    // With no page excepted each one is compared; SetPageProperties excepts the page itself, so
    // that it may keep its name.
    if (page != except && site_.pages[page].file == file) throw CHostError("another page is published as " + file);
  }
}

void CSiteLayout::AddPage(std::size_t index, const PageProperties& properties) {
  CheckPageFile(properties.file, std::nullopt);
  // Its origin stays at the default, since the page comes from no place in the text.
  RemovedPage added;
  Apply(added.page, properties);
  InsertPage(index, std::move(added));
}

CSiteLayout::RemovedPage CSiteLayout::RemovePage(std::size_t index) {
  if (index >= PageCount()) throw CHostError("no page " + std::to_string(index));
  if (PageCount() == 1) throw CHostError("a site has at least one page; " + Page(index).file + " is its last");
  // The origin leaves with its page. Removing the middle one of origins 0, 1, 2 leaves 0, 2, so
  // the last page is still tied to its own place in the text.
  RemovedPage removed{std::move(site_.pages[index]), origins_[index]};
  site_.pages.erase(site_.pages.begin() + static_cast<std::ptrdiff_t>(index));
  origins_.erase(origins_.begin() + static_cast<std::ptrdiff_t>(index));
  for (const ObjectDescription& object : removed.page.objects) CountRecord(object, -1);
  // The pages behind the gap moved one nearer, so pages[2].objects[0] is now pages[1].objects[0].
  Renumber(index, PageCount());
  return removed;
}

void CSiteLayout::InsertPage(std::size_t index, RemovedPage page) {
  if (index > PageCount()) throw CHostError("no place " + std::to_string(index) + " among the pages");
  // Counted first, as the next line moves the objects away.
  for (const ObjectDescription& object : page.page.objects) CountRecord(object, +1);
  site_.pages.insert(site_.pages.begin() + static_cast<std::ptrdiff_t>(index), std::move(page.page));
  origins_.insert(origins_.begin() + static_cast<std::ptrdiff_t>(index), page.origin);
  Renumber(index, PageCount());
}

void CSiteLayout::SetPageProperties(std::size_t index, const PageProperties& properties) {
  CheckPageFile(properties.file, index);
  Apply(site_.pages.at(index), properties);
}

PageProperties CSiteLayout::PropertiesOf(std::size_t index) const {
  const PageDescription& page = Page(index);
  return PageProperties{page.file, page.title, page.description};
}

PageProperties CSiteLayout::NewPageProperties() const {
  std::set<std::string> files;
  for (const PageDescription& page : site_.pages) files.insert(page.file);
  // Starts at 2, so a site with index.html and page2.html is offered page3.html, titled "Page 3".
  for (std::size_t number = 2;; ++number) {
    const std::string file = kNewPageStem + std::to_string(number) + kNewPageExtension;
    if (!files.contains(file))
      return PageProperties{file, CString::FromUtf8(kNewPageTitle + std::to_string(number)), {}};
  }
}

void CSiteLayout::MarkSaved(const fs::path& siteFile) {
  site_.siteFile = siteFile;
  // The saved text has the pages in their present order, so origins 0, 2 become 0, 1.
  for (std::size_t page = 0; page < origins_.size(); ++page) origins_[page] = page;
}

// Covers the pages from first up to, but not including, last.
void CSiteLayout::Renumber(std::size_t first, std::size_t last) {
  for (std::size_t page = first; page < last; ++page) {
    std::vector<ObjectDescription>& objects = MutableObjects(page);
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i].field = FieldOf(page, i);
  }
}
