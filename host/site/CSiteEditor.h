#pragma once
// A site opened for editing: its layout and one live object per menu object, loaded from its
// record when its page is first needed and given the site's settings as publishing gives
// them, so that it draws and edits as it will publish. What the editor window does to a site
// is done here, without a window: placing, moving, resizing, removing and editing objects,
// adding, removing and changing pages, taking each of these back and doing it again, saving.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/plugins/CHostObject.h"
#include "host/plugins/CPluginSet.h"
#include "host/site/CEditHistory.h"
#include "host/site/CPageBookmarks.h"
#include "host/site/CSiteLayout.h"
#include "host/site/LayoutGeometry.h"
#include "host/site/ObjectRecord.h"

// What a step, its Undo or its Redo changed, for a window to show it.
struct SiteChange {
  enum class Kind {
    kObjects,       // the objects of `page`, or their boxes
    kRecords,       // the objects of every page that share the record of `object` on `page`
    kPageInserted,  // a page now stands at `page`, those from there on one further
    kPageRemoved,   // the page at `page` is gone, those after it one nearer
    kPageChanged,   // the file name, title or description of `page`
  };
  Kind kind;
  std::size_t page = 0;
  // The object the change leaves to select; none when it took one away.
  std::optional<std::size_t> object;
};

class CSiteEditor {
 public:
  using ChangeListener = std::function<void(const SiteChange&)>;
  // A box moved again in the same drag is one step with the moves before it.
  enum class Gesture { kNew, kContinue };

  // Reads the site file, and none of the records; throws CHostError.
  CSiteEditor(CPluginSet& plugins, const std::filesystem::path& siteFile);
  ~CSiteEditor();
  CSiteEditor(const CSiteEditor&) = delete;
  CSiteEditor& operator=(const CSiteEditor&) = delete;

  const CSiteLayout& Layout() const { return layout_; }
  const SiteDescription& Site() const { return layout_.Site(); }
  std::size_t PageCount() const { return layout_.PageCount(); }
  std::size_t ObjectCount(std::size_t page) const { return layout_.Objects(page).size(); }
  const ObjectDescription& Description(std::size_t page, std::size_t index) const {
    return layout_.Object(page, index);
  }
  // Loads the objects of the page from their records, the first time only; throws
  // CHostError, or CArchiveException for a malformed record, and then loads none of them.
  void LoadPage(std::size_t page) const;
  bool IsPageLoaded(std::size_t page) const { return pages_.at(page).loaded; }
  // The object, its page loaded first (see LoadPage).
  const CHostObject& Object(std::size_t page, std::size_t index) const;
  // The boxes of a page's objects in drawing order.
  std::vector<RECT> Boxes(std::size_t page) const;
  // The smallest box the object's plug-in allows.
  SIZE MinimumSize(std::size_t page, std::size_t index) const;

  // Each of these is one step that Undo takes back, and tells the listener what changed.
  //
  // Gives the object its new box (Move); answers whether it changed.
  bool Move(std::size_t page, std::size_t index, const RECT& box, Gesture gesture = Gesture::kNew);
  // Places a new object of the plug-in on top of the page's objects, with its top-left corner
  // at `from` and its size either the default size or the box drawn to `to`, never below
  // the object's minimum size. Answers its index.
  std::size_t Place(std::size_t page, const CPluginLibrary& library, POINT from,
                    std::optional<POINT> to = std::nullopt);
  // The record file is left where it is: other objects and sites may share it.
  void Remove(std::size_t page, std::size_t index);
  // Hands the object the site structure and runs its property sheet; when the record it
  // stores afterwards differs, writes it to its record file (giving the object one first if
  // it had none) and reloads every other object that shares the file. Answers whether the
  // record was written. A record file that may not be written throws CHostError before the
  // sheet opens. Undo writes the record as it was before, Redo as the sheet left it.
  bool Edit(std::size_t page, std::size_t index, const std::function<void(CExtensionInterface&)>& runSheet);
  // A new page at `index`, without objects; throws CHostError for a file name that another
  // page has or that a page cannot have.
  void AddPage(std::size_t index, const PageProperties& properties);
  // The page's content file stays where it is, as the records of its objects do.
  void RemovePage(std::size_t index);
  // Answers whether anything changed; throws CHostError as AddPage does.
  bool SetPageProperties(std::size_t index, const PageProperties& properties);

  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // What Undo and Redo would take back or do again: "Move", "Add Page", ...
  std::string UndoName() const { return history_.UndoName(); }
  std::string RedoName() const { return history_.RedoName(); }
  // Throws what the step throws (a record that cannot be written), and then stays where it was.
  void Undo();
  void Redo();

  // Told of every change, whether a step, its Undo or its Redo.
  void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

  // Whether the site file needs saving; records are written when they are edited.
  bool IsDirty() const { return history_.DiffersFromSaved() || recordGiven_; }
  // Writes the record files that do not exist yet (of objects placed since, or named by the
  // site file and not made yet), stores the file links of the records edited since in the
  // site's form (a file inside the site's folder by its path from there), then the site file.
  void Save();
  // The same into another site file, which the editor edits from then on. The records, the
  // pages' content and every other file the site names stay where they are, named relative to
  // the new file's folder when they lie inside it; objects placed from then on have their
  // records beside the new file. Saved into another folder, every record's file links take
  // the new folder's form, so that a link relative to the old folder keeps its file.
  void SaveAs(const std::filesystem::path& siteFile);

  // The size of a newly placed object when no box is drawn.
  static constexpr SIZE kDefaultObjectSize{64, 64};

 private:
  using ObjectPointer = std::shared_ptr<CHostObject>;
  struct PageObjects {
    bool loaded = false;
    // In the order of the layout's objects, once loaded.
    std::vector<ObjectPointer> objects;
  };
  // An object taken off its page, to be put back as it was.
  struct HeldObject {
    ObjectDescription description;
    ObjectPointer object;
  };
  struct HeldPage {
    CSiteLayout::RemovedPage page;
    PageObjects objects;
  };

  ObjectPointer LoadObject(std::size_t page, const ObjectDescription& description) const;
  void HandOver(const CHostObject& object, const ObjectDescription& description) const;
  void Notify(SiteChange::Kind kind, std::size_t page, std::optional<std::size_t> object = std::nullopt) const;
  void SetBox(std::size_t page, std::size_t index, const RECT& box);
  HeldObject TakeOut(std::size_t page, std::size_t index);
  void PutBack(std::size_t page, std::size_t index, HeldObject held);
  HeldPage TakePageOut(std::size_t index);
  void PutPageBack(std::size_t index, HeldPage held);
  void ApplyPageProperties(std::size_t index, const PageProperties& properties);
  // Writes the record and shows it in every loaded object of the file.
  void WriteRecordAndReload(const std::filesystem::path& record, const RecordBytes& bytes, std::size_t page,
                            std::size_t index);
  void ReloadSharers(const std::filesystem::path& record, std::size_t page, std::size_t index);
  void WriteMissingRecords();
  // The records whose file links Save stores, each by an object that has it: those edited
  // since, or every record when the site file goes into another folder.
  std::map<std::filesystem::path, std::pair<std::size_t, std::size_t>> RecordsToStore(
      const std::filesystem::path& target) const;
  void StoreFileLinks(const std::filesystem::path& target);

  CPluginSet& plugins_;
  std::string originalText_;
  CSiteLayout layout_;
  // One per page of the layout; mutable since a page's objects are loaded when first read.
  mutable std::vector<PageObjects> pages_;
  CEditHistory history_;
  // An object was given a record file since the site file was saved.
  bool recordGiven_ = false;
  // The record files written since the site file was saved.
  std::set<std::filesystem::path> editedRecords_;
  // The pages' ids for the derived site structure each sheet is handed.
  CPageBookmarks bookmarks_;
  ChangeListener listener_;
};
