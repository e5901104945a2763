/*
 * Keeps two lists in step, place for place: the layout's descriptions and the live plug-in objects
 * in pages_. Placing, moving and removing change the layout first, so that a refusal thrown there
 * leaves the live objects alone; then the objects follow, the listener is told, and a step is
 * pushed whose closures call the same helpers for Undo and Redo. An edited record goes to disk at
 * once, while the site file waits for SaveAs, which writes the records before it.
 */
#include "host/site/CSiteEditor.h"

#include <system_error>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/plugins/PluginFolder.h"
#include "host/site/DerivedSiteStructure.h"
#include "host/site/ObjectRecord.h"
#include "host/site/RecordFileLinks.h"
#include "host/site/SiteFileReader.h"
#include "host/site/SiteFileWriter.h"
#include "host/site/SiteSettings.h"

namespace fs = std::filesystem;

namespace {

// Records of new objects go into a folder beside the site file, made when the first is written.
void WriteRecord(const RecordBytes& record, const fs::path& file) {
  std::error_code error;
  // With an error code given, a folder that cannot be made does not throw here, and the write is
  // still tried. A bare file name has no parent to make.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  WriteRecordFile(record, file);
}

// A file whose state cannot be read counts as missing: the error is dropped and the answer is
// false.
bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::exists(file, error);
}

// The key by which moves of one object are known as one drag. The space keeps places apart: page
// 1, object 12 gives "move 1 12", and page 11, object 2 gives "move 11 2".
std::string ObjectContinuation(std::size_t page, std::size_t index) {
  return "move " + std::to_string(page) + " " + std::to_string(index);
}

}  // namespace

// Members are set up in the order the class declares them, and this relies on it: the text is read
// before the layout is parsed from it, and the layout then gives the number of pages, each not
// loaded yet.
CSiteEditor::CSiteEditor(CPluginSet& plugins, const fs::path& siteFile)
    : plugins_(plugins),
      originalText_(ReadWholeFile(siteFile, kLargestSiteFile)),
      layout_(ReadSiteDescription(siteFile, originalText_, SiteRecords::kMayBeNew)),
      pages_(layout_.PageCount()) {}

CSiteEditor::~CSiteEditor() = default;

// The objects are gathered in a local list and moved in at the end. When one of them throws, the
// page stays not loaded, and the next call tries it again from the start.
void CSiteEditor::LoadPage(std::size_t page) const {
  PageObjects& objects = pages_.at(page);
  if (objects.loaded) return;
  std::vector<ObjectPointer> loaded;
  loaded.reserve(ObjectCount(page));
  for (const ObjectDescription& description : layout_.Objects(page)) loaded.push_back(LoadObject(page, description));
  objects.objects = std::move(loaded);
  objects.loaded = true;
}

CSiteEditor::ObjectPointer CSiteEditor::LoadObject(std::size_t page, const ObjectDescription& description) const {
  const CPluginLibrary* library = nullptr;
  try {
    library = &plugins_.SitePlugin(description.plugin);
  } catch (const CHostError& error) {
    // The plug-in set does not know who asked, so the place is put in front of its message, as in
    // "<site file>: pages[0].objects[2].plugin: ...".
    throw CHostError(Site().siteFile.string() + ": " + description.field + ".plugin: " + error.what());
  }
  auto object = std::make_shared<CHostObject>(*library);
  LoadSiteObjectRecord(*object, description, Site(), Site().pages[page].file);
  HandOver(*object, description);
  return object;
}

void CSiteEditor::HandOver(const CHostObject& object, const ObjectDescription& description) const {
  HandOverSiteSettings(Site(), object, description);
}

void CSiteEditor::Notify(SiteChange::Kind kind, std::size_t page, std::optional<std::size_t> object) const {
  if (listener_) listener_(SiteChange{kind, page, object});
}

const CHostObject& CSiteEditor::Object(std::size_t page, std::size_t index) const {
  LoadPage(page);
  return *pages_[page].objects.at(index);
}

std::vector<RECT> CSiteEditor::Boxes(std::size_t page) const {
  std::vector<RECT> boxes;
  boxes.reserve(ObjectCount(page));
  for (const ObjectDescription& description : layout_.Objects(page)) boxes.push_back(description.rect);
  return boxes;
}

// The zeros are what UsableMinimum is given when the plug-in sets neither value.
SIZE CSiteEditor::MinimumSize(std::size_t page, std::size_t index) const {
  int width = 0;
  int height = 0;
  Object(page, index)->GetMinimumSize(width, height);
  return UsableMinimum(SIZE{width, height});
}

// Shared by Move, its Undo and its Redo. The live object is moved when the layout's box really
// changed; the listener is told either way.
void CSiteEditor::SetBox(std::size_t page, std::size_t index, const RECT& box) {
  if (layout_.MoveObject(page, index, box)) Object(page, index)->Move(&box);
  Notify(SiteChange::Kind::kObjects, page, index);
}

bool CSiteEditor::Move(std::size_t page, std::size_t index, const RECT& box, Gesture gesture) {
  // A copy, since Description refers into the layout, where SetBox overwrites the box that Undo
  // needs.
  const RECT before = Description(page, index).rect;
  if (before == box) return false;
  // A record that cannot be read throws here, before the layout has changed.
  LoadPage(page);
  SetBox(page, index, box);
  CEditHistory::Step step(
      "Move", [this, page, index, before] { SetBox(page, index, before); },
      [this, page, index, box] { SetBox(page, index, box); });
  step.continuation = ObjectContinuation(page, index);
  if (gesture == Gesture::kContinue) {
    history_.Continue(std::move(step));
  } else {
    history_.Push(std::move(step));
  }
  return true;
}

// The page is loaded while the layout still has the object. Loaded after the removal, the live
// list would lack it and the index would name its neighbour.
CSiteEditor::HeldObject CSiteEditor::TakeOut(std::size_t page, std::size_t index) {
  LoadPage(page);
  std::vector<ObjectPointer>& objects = pages_[page].objects;
  // The braces evaluate from left to right: a wrong index throws in the layout before the live
  // list is touched.
  HeldObject held{layout_.RemoveObject(page, index), objects.at(index)};
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
  Notify(SiteChange::Kind::kObjects, page);
  return held;
}

// Loading comes before the insertion into the layout; the other way round, LoadPage would make the
// object from its description and the insertion below would add it a second time.
void CSiteEditor::PutBack(std::size_t page, std::size_t index, HeldObject held) {
  LoadPage(page);
  layout_.InsertObject(page, index, std::move(held.description));
  std::vector<ObjectPointer>& objects = pages_[page].objects;
  objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(index), std::move(held.object));
  Notify(SiteChange::Kind::kObjects, page, index);
}

std::size_t CSiteEditor::Place(std::size_t page, const CPluginLibrary& library, POINT from, std::optional<POINT> to) {
  // The live list must be complete before the object is appended, so that its place there equals
  // the index the layout gives.
  LoadPage(page);
  auto object = std::make_shared<CHostObject>(library);
  int width = 0;
  int height = 0;
  (*object)->GetMinimumSize(width, height);
  const SIZE minimum{width, height};
  const RECT box = to ? DrawnBox(from, *to, minimum) : PlacedBox(from, kDefaultObjectSize, minimum);
  // The layout chooses the id and the record's path here, but no record is written: that waits for
  // the first changed Edit or for Save.
  const std::size_t index = layout_.AddObject(page, PluginArgumentFor(library.GetPath(), plugins_.Folder()),
                                              library.GetToolbarText().ToUtf8(), box);
  // Done after AddObject, because the settings are handed over with the description, which exists
  // from then on.
  HandOver(*object, layout_.Object(page, index));
  pages_[page].objects.push_back(std::move(object));
  Notify(SiteChange::Kind::kObjects, page, index);
  // Taken out by Undo, put back as it was by Redo.
  auto held = std::make_shared<HeldObject>();
  history_.Push(CEditHistory::Step(
      "Place", [this, page, index, held] { *held = TakeOut(page, index); },
      [this, page, index, held] { PutBack(page, index, *held); }));
  return index;
}

void CSiteEditor::Remove(std::size_t page, std::size_t index) {
  // The live object itself is held, not just its description, so an object whose record was never
  // written comes back with its state.
  auto held = std::make_shared<HeldObject>(TakeOut(page, index));
  history_.Push(CEditHistory::Step(
      "Delete", [this, page, index, held] { PutBack(page, index, *held); },
      [this, page, index, held] { *held = TakeOut(page, index); }));
}

// The record's bytes before and after the sheet decide whether there is a step. The file is named
// and written after the sheet, so a sheet that changes nothing leaves the layout and the disk
// alone.
bool CSiteEditor::Edit(std::size_t page, std::size_t index, const std::function<void(CExtensionInterface&)>& runSheet) {
  const CHostObject& object = Object(page, index);
  // Before the sheet opens, so that no edit is made that cannot be kept.
  if (const std::optional<fs::path>& record = layout_.Object(page, index).record) CheckWritable(*record);
  // Only the sheet reads the site structure (for its page lists), so the objects of a large
  // site are not each handed the whole text when it opens.
  object->SetSiteStructure(SiteStructureForPage(Site(), page, bookmarks_));
  const RecordBytes before = StoreRecord(object);
  const std::optional<RecordBytes> changed = ChangedRecordAfter(object, before, [&] { runSheet(*object); });
  if (!changed) return false;
  // GiveRecordFile stands first because || skips its right side: with recordGiven_ already true,
  // the other order would give no file and the next line would have no record to read. The flag
  // keeps the site dirty, as the step itself is marked as not changing the site file and Undo
  // leaves the new file name in place.
  recordGiven_ = layout_.GiveRecordFile(page, index) || recordGiven_;
  const fs::path record = *Description(page, index).record;
  WriteRecord(*changed, record);
  editedRecords_.insert(record);
  ReloadSharers(record, page, index);
  Notify(SiteChange::Kind::kRecords, page, index);
  CEditHistory::Step step(
      "Edit " + Description(page, index).id,
      [this, record, before, page, index] { WriteRecordAndReload(record, before, page, index); },
      [this, record, after = *changed, page, index] { WriteRecordAndReload(record, after, page, index); });
  // The record file is written at once: the site file does not change.
  step.changesSiteFile = false;
  history_.Push(std::move(step));
  return true;
}

// Undo and Redo of Edit. The bytes must be on disk before anything is loaded, as LoadObject reads
// them from there.
void CSiteEditor::WriteRecordAndReload(const fs::path& record, const RecordBytes& bytes, std::size_t page,
                                       std::size_t index) {
  WriteRecord(bytes, record);
  editedRecords_.insert(record);
  // The live object is replaced, not altered, so a reference got from Object must not be kept
  // across this call.
  pages_.at(page).objects.at(index) = LoadObject(page, Description(page, index));
  ReloadSharers(record, page, index);
  Notify(SiteChange::Kind::kRecords, page, index);
}

void CSiteEditor::ReloadSharers(const fs::path& record, std::size_t page, std::size_t index) {
  // Publishing loads every object of the file from the same bytes, so the editor shows them
  // so; pages not loaded yet read the file when they are.
  for (std::size_t other = 0; other < PageCount(); ++other) {
    if (!pages_[other].loaded) continue;
    for (std::size_t i = 0; i < ObjectCount(other); ++i) {
      const ObjectDescription& description = layout_.Object(other, i);
      // The object at the given place is skipped: its caller has already brought it up to date.
      if ((other == page && i == index) || !description.record || *description.record != record) continue;
      pages_[other].objects[i] = LoadObject(other, description);
    }
  }
}

CSiteEditor::HeldPage CSiteEditor::TakePageOut(std::size_t index) {
  // The layout refuses a wrong index or the last page by throwing, and pages_ is then still whole.
  HeldPage held{layout_.RemovePage(index), std::move(pages_.at(index))};
  pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
  Notify(SiteChange::Kind::kPageRemoved, index);
  return held;
}

// The page returns with its live objects and loaded flag, so none of its records is read again.
// The callers move the held page in, and the next TakePageOut fills it anew.
void CSiteEditor::PutPageBack(std::size_t index, HeldPage held) {
  layout_.InsertPage(index, std::move(held.page));
  pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), std::move(held.objects));
  Notify(SiteChange::Kind::kPageInserted, index);
}

void CSiteEditor::AddPage(std::size_t index, const PageProperties& properties) {
  layout_.AddPage(index, properties);
  // The page counts as loaded from the start, having no objects to read. It is added after the
  // layout has accepted the file name and index.
  pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), PageObjects{true, {}});
  Notify(SiteChange::Kind::kPageInserted, index);
  auto held = std::make_shared<HeldPage>();
  history_.Push(CEditHistory::Step(
      "Add Page", [this, index, held] { *held = TakePageOut(index); },
      [this, index, held] { PutPageBack(index, std::move(*held)); }));
}

void CSiteEditor::RemovePage(std::size_t index) {
  // Taken out before the step is pushed, so a refused removal leaves no step behind.
  auto held = std::make_shared<HeldPage>(TakePageOut(index));
  history_.Push(CEditHistory::Step(
      "Remove Page", [this, index, held] { PutPageBack(index, std::move(*held)); },
      [this, index, held] { *held = TakePageOut(index); }));
}

void CSiteEditor::ApplyPageProperties(std::size_t index, const PageProperties& properties) {
  layout_.SetPageProperties(index, properties);
  Notify(SiteChange::Kind::kPageChanged, index);
}

bool CSiteEditor::SetPageProperties(std::size_t index, const PageProperties& properties) {
  const PageProperties before = layout_.PropertiesOf(index);
  // Unchanged properties make no step, so confirming them as they were does not mark the site as
  // changed.
  if (before.file == properties.file && before.title == properties.title &&
      before.description == properties.description) {
    return false;
  }
  ApplyPageProperties(index, properties);
  history_.Push(CEditHistory::Step(
      "Page Properties", [this, index, before] { ApplyPageProperties(index, before); },
      [this, index, properties] { ApplyPageProperties(index, properties); }));
  return true;
}

void CSiteEditor::Undo() { history_.Undo(); }

void CSiteEditor::Redo() { history_.Redo(); }

// When two objects share a missing record, the first one writes it and the second finds it there.
void CSiteEditor::WriteMissingRecords() {
  for (std::size_t page = 0; page < PageCount(); ++page) {
    for (std::size_t i = 0; i < ObjectCount(page); ++i) {
      const ObjectDescription& description = layout_.Object(page, i);
      if (!description.record || Exists(*description.record)) continue;
      // An object of a page not shown yet is made now, as a new object is.
      WriteRecord(StoreRecord(Object(page, i)), *description.record);
    }
  }
}

void CSiteEditor::Save() { SaveAs(Site().siteFile); }

std::map<fs::path, std::pair<std::size_t, std::size_t>> CSiteEditor::RecordsToStore(const fs::path& target) const {
  // Folders are compared, not file names: saving under another name in the same folder leaves
  // relative links valid, so the edited records are enough.
  const bool moving = target.parent_path() != Site().siteFile.parent_path();
  // Each record once, by an object of it on a loaded page where there is one.
  std::map<fs::path, std::pair<std::size_t, std::size_t>> records;
  for (std::size_t page = 0; page < PageCount(); ++page) {
    for (std::size_t i = 0; i < ObjectCount(page); ++i) {
      const std::optional<fs::path>& record = layout_.Object(page, i).record;
      if (!record || (!moving && !editedRecords_.contains(*record))) continue;
      const auto [known, added] = records.emplace(*record, std::pair(page, i));
      // Prefers a live object to reading the file again. With a record shared by page 0, not
      // loaded, and page 2, loaded, the entry starts as page 0 and is changed to page 2.
      if (!added && pages_[page].loaded && !pages_[known->second.first].loaded) known->second = {page, i};
    }
  }
  return records;
}

// Must run while Site() still names the old file, whose folder the present links are relative to.
void CSiteEditor::StoreFileLinks(const fs::path& target) {
  const fs::path from = Site().siteFile.parent_path();
  const fs::path to = target.parent_path();
  for (const auto& [record, place] : RecordsToStore(target)) {
    const auto [page, index] = place;
    if (!Exists(record)) continue;
    // A record of a page not loaded is read for this alone.
    const ObjectPointer object =
        pages_[page].loaded ? pages_[page].objects[index] : LoadObject(page, Description(page, index));
    // A record whose links need no change is not written again.
    if (!StoreFileLinksFor(*object, from, to)) continue;
    WriteRecord(StoreRecord(*object), record);
    ReloadSharers(record, page, index);
  }
  // Reached when every record went through; after a throw the set is kept, so the next save takes
  // them all again.
  editedRecords_.clear();
}

// Nothing is marked as saved until the site file is written, so a failure before that leaves the
// site dirty and its old path in force.
void CSiteEditor::SaveAs(const fs::path& siteFile) {
  // A path of its own is needed: Save passes a reference to the layout's siteFile, which MarkSaved
  // assigns to.
  const fs::path target = fs::absolute(siteFile).lexically_normal();
  WriteMissingRecords();
  StoreFileLinks(target);
  std::string text = SiteFileText(originalText_, Site(), layout_.Origins(), target);
  ReplaceWholeFile(target, text);
  // The new text and the renumbered origins belong together: the next save reads the origins as
  // places in this text.
  originalText_ = std::move(text);
  layout_.MarkSaved(target);
  history_.MarkSaved();
  recordGiven_ = false;
}
