#pragma once
// A site opened for editing: its layout and one live object per menu object, each loaded
// from its record and given the site's settings as publishing gives them, so that it draws
// and edits as it will publish. What the editor window does to a site is done here, without
// a window: placing, moving, resizing, removing, editing an object's record, saving.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/plugins/CHostObject.h"
#include "host/plugins/CPluginSet.h"
#include "host/site/CSiteLayout.h"
#include "host/site/LayoutGeometry.h"

class CSiteEditor {
 public:
  // Reads the site file and loads every object; throws CHostError, or CArchiveException for
  // a malformed record.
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
  const CHostObject& Object(std::size_t page, std::size_t index) const;
  // The boxes of a page's objects in drawing order.
  std::vector<RECT> Boxes(std::size_t page) const;
  // The smallest box the object's plug-in allows.
  SIZE MinimumSize(std::size_t page, std::size_t index) const;

  // Gives the object its new box (Move); answers whether it changed.
  bool Move(std::size_t page, std::size_t index, const RECT& box);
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
  // sheet opens.
  bool Edit(std::size_t page, std::size_t index, const std::function<void(CExtensionInterface&)>& runSheet);

  // Whether the site file needs saving; records are written when they are edited.
  bool IsDirty() const { return layout_.IsDirty(); }
  // Writes the record files that do not exist yet (of objects placed since), then the site file.
  void Save();

  // The size of a newly placed object when no box is drawn.
  static constexpr SIZE kDefaultObjectSize{64, 64};

 private:
  std::unique_ptr<CHostObject> LoadObject(std::size_t page, const ObjectDescription& description);
  void HandOver(const CHostObject& object, const ObjectDescription& description) const;
  void ReloadSharers(const std::filesystem::path& record, std::size_t page, std::size_t index);

  CPluginSet& plugins_;
  std::string originalText_;
  CSiteLayout layout_;
  // One list per page, in the order of the layout's objects.
  std::vector<std::vector<std::unique_ptr<CHostObject>>> objects_;
};
