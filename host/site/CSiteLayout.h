#pragma once
// The layout of a site as the editor window changes it: the objects of each page with their
// boxes, objects placed and removed, and whether the site file needs saving. Objects placed
// here get an identifier unused on their page and a record file beside the site file that
// no other object uses and that does not exist yet.

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "host/site/SiteDescription.h"

class CSiteLayout {
 public:
  explicit CSiteLayout(SiteDescription site);

  // The site as it stands now, objects and boxes included.
  const SiteDescription& Site() const { return site_; }
  std::size_t PageCount() const { return site_.pages.size(); }
  const std::vector<ObjectDescription>& Objects(std::size_t page) const { return site_.pages.at(page).objects; }
  const ObjectDescription& Object(std::size_t page, std::size_t index) const { return Objects(page).at(index); }

  // Answers whether the box changed.
  bool MoveObject(std::size_t page, std::size_t index, const RECT& box);
  // Appends an object of the plug-in (as the site file names it) on top of the others and
  // answers its index. Its identifier and record file are made from baseName.
  std::size_t AddObject(std::size_t page, const std::string& plugin, const std::string& baseName, const RECT& box);
  void RemoveObject(std::size_t page, std::size_t index);
  // Gives an object that has no record file one, made like those of new objects.
  const std::filesystem::path& GiveRecordFile(std::size_t page, std::size_t index);

  // Whether anything the site file holds changed since it was read or last saved.
  bool IsDirty() const { return dirty_; }
  void MarkSaved() { dirty_ = false; }

  // Letters and digits of a plug-in's name in lower case, "object" when none is left.
  static std::string IdentifierBase(const std::string& name);
  // The folder that records of new objects go into.
  std::filesystem::path RecordFolder() const;

 private:
  std::vector<ObjectDescription>& MutableObjects(std::size_t page) { return site_.pages.at(page).objects; }
  void Renumber(std::size_t page);
  // The first "<base>N" that is free on the page, with a record file free in the site.
  std::pair<std::string, std::filesystem::path> FreeName(std::size_t page, const std::string& base) const;
  // "<stem>.rec", or "<stem>-N.rec" with the first N from 2 that is free.
  std::filesystem::path FreeRecordFile(const std::string& stem) const;
  std::set<std::filesystem::path> UsedRecordFiles() const;
  std::filesystem::path RecordFileOf(const std::string& stem) const;
  static bool IsFreeRecordFile(const std::filesystem::path& record, const std::set<std::filesystem::path>& used);

  SiteDescription site_;
  bool dirty_ = false;
};
