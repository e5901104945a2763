#include "host/site/CSiteEditor.h"

#include <system_error>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/plugins/PluginFolder.h"
#include "host/site/ObjectRecord.h"
#include "host/site/SiteFileReader.h"
#include "host/site/SiteFileWriter.h"
#include "host/site/SiteSettings.h"

namespace fs = std::filesystem;

namespace {

// Records of new objects go into a folder beside the site file, made when the first is written.
void WriteRecord(const RecordBytes& record, const fs::path& file) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  WriteRecordFile(record, file);
}

}  // namespace

CSiteEditor::CSiteEditor(CPluginSet& plugins, const fs::path& siteFile)
    : plugins_(plugins),
      originalText_(ReadWholeFile(siteFile)),
      layout_(ReadSiteDescription(siteFile, SiteRecords::kMayBeNew)) {
  objects_.resize(layout_.PageCount());
  for (std::size_t page = 0; page < layout_.PageCount(); ++page) {
    for (const ObjectDescription& description : layout_.Objects(page)) {
      objects_[page].push_back(LoadObject(page, description));
    }
  }
}

CSiteEditor::~CSiteEditor() = default;

std::unique_ptr<CHostObject> CSiteEditor::LoadObject(std::size_t page, const ObjectDescription& description) {
  const CPluginLibrary* library = nullptr;
  try {
    library = &plugins_.SitePlugin(description.plugin);
  } catch (const CHostError& error) {
    throw CHostError(Site().siteFile.string() + ": " + description.field + ".plugin: " + error.what());
  }
  auto object = std::make_unique<CHostObject>(*library);
  LoadSiteObjectRecord(*object, description, Site().pages[page].file);
  HandOver(*object, description);
  return object;
}

void CSiteEditor::HandOver(const CHostObject& object, const ObjectDescription& description) const {
  HandOverSiteSettings(Site(), object, description);
}

const CHostObject& CSiteEditor::Object(std::size_t page, std::size_t index) const {
  return *objects_.at(page).at(index);
}

std::vector<RECT> CSiteEditor::Boxes(std::size_t page) const {
  std::vector<RECT> boxes;
  boxes.reserve(ObjectCount(page));
  for (const ObjectDescription& description : layout_.Objects(page)) boxes.push_back(description.rect);
  return boxes;
}

SIZE CSiteEditor::MinimumSize(std::size_t page, std::size_t index) const {
  int width = 0;
  int height = 0;
  Object(page, index)->GetMinimumSize(width, height);
  return UsableMinimum(SIZE{width, height});
}

bool CSiteEditor::Move(std::size_t page, std::size_t index, const RECT& box) {
  if (!layout_.MoveObject(page, index, box)) return false;
  Object(page, index)->Move(&box);
  return true;
}

std::size_t CSiteEditor::Place(std::size_t page, const CPluginLibrary& library, POINT from, std::optional<POINT> to) {
  auto object = std::make_unique<CHostObject>(library);
  int width = 0;
  int height = 0;
  (*object)->GetMinimumSize(width, height);
  const SIZE minimum{width, height};
  const RECT box = to ? DrawnBox(from, *to, minimum) : PlacedBox(from, kDefaultObjectSize, minimum);
  const std::size_t index = layout_.AddObject(page, PluginArgumentFor(library.GetPath(), plugins_.Folder()),
                                              library.GetToolbarText().ToUtf8(), box);
  HandOver(*object, layout_.Object(page, index));
  objects_.at(page).push_back(std::move(object));
  return index;
}

void CSiteEditor::Remove(std::size_t page, std::size_t index) {
  layout_.RemoveObject(page, index);
  auto& objects = objects_.at(page);
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
}

bool CSiteEditor::Edit(std::size_t page, std::size_t index, const std::function<void(CExtensionInterface&)>& runSheet) {
  const CHostObject& object = Object(page, index);
  // Before the sheet opens, so that no edit is made that cannot be kept.
  if (const std::optional<fs::path>& record = layout_.Object(page, index).record) CheckWritable(*record);
  // Only the sheet reads the site structure (for its page lists), so the objects of a large
  // site are not each handed the whole text when it opens.
  object->SetSiteStructure(Site().siteStructureXml);
  const auto changed = ChangedRecordAfter(object, [&] { runSheet(*object); });
  if (!changed) return false;
  const fs::path record = layout_.GiveRecordFile(page, index);
  WriteRecord(*changed, record);
  ReloadSharers(record, page, index);
  return true;
}

void CSiteEditor::ReloadSharers(const fs::path& record, std::size_t page, std::size_t index) {
  // Publishing loads every object of the file from the same bytes, so the editor shows them so.
  for (std::size_t other = 0; other < PageCount(); ++other) {
    for (std::size_t i = 0; i < ObjectCount(other); ++i) {
      const ObjectDescription& description = layout_.Object(other, i);
      if ((other == page && i == index) || !description.record || *description.record != record) continue;
      objects_[other][i] = LoadObject(other, description);
    }
  }
}

void CSiteEditor::Save() {
  for (std::size_t page = 0; page < PageCount(); ++page) {
    for (std::size_t i = 0; i < ObjectCount(page); ++i) {
      const ObjectDescription& description = layout_.Object(page, i);
      std::error_code error;
      if (!description.record || fs::exists(*description.record, error)) continue;
      WriteRecord(StoreRecord(Object(page, i)), *description.record);
    }
  }
  std::string text = SiteFileText(originalText_, Site());
  ReplaceWholeFile(Site().siteFile, text);
  originalText_ = std::move(text);
  layout_.MarkSaved();
}
