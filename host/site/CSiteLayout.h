#pragma once
// The layout of a site as the editor window changes it: its pages, and the objects of each
// page with their boxes. Objects placed here get an identifier unused on their page and a
// record file beside the site file that no other object uses and that does not exist yet;
// pages added here get a file name no other page has. Each page remembers where it stood in
// the site file as read or last saved, so that writing the file back keeps what it held.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/site/SiteDescription.h"
#include "host/site/SiteFileWriter.h"

// What the Page Properties of a page set.
struct PageProperties {
  std::string file;
  CString title;
  // None: the title serves as the description.
  std::optional<CString> description;
};

class CSiteLayout {
 public:
  explicit CSiteLayout(SiteDescription site);

  // The site as it stands now, pages, objects and boxes included.
  const SiteDescription& Site() const { return site_; }
  std::size_t PageCount() const { return site_.pages.size(); }
  const PageDescription& Page(std::size_t page) const { return site_.pages.at(page); }
  const std::vector<ObjectDescription>& Objects(std::size_t page) const { return Page(page).objects; }
  const ObjectDescription& Object(std::size_t page, std::size_t index) const { return Objects(page).at(index); }

  // Answers whether the box changed.
  bool MoveObject(std::size_t page, std::size_t index, const RECT& box);
  // Appends an object of the plug-in (as the site file names it) on top of the others and
  // answers its index. Its identifier and record file are made from baseName.
  std::size_t AddObject(std::size_t page, const std::string& plugin, const std::string& baseName, const RECT& box);
  // Puts back an object taken out by RemoveObject, at the place it had.
  void InsertObject(std::size_t page, std::size_t index, ObjectDescription object);
  ObjectDescription RemoveObject(std::size_t page, std::size_t index);
  // Gives an object that has no record file one, made like those of new objects; answers
  // whether it had none.
  bool GiveRecordFile(std::size_t page, std::size_t index);

  // A new page at `index` with these properties and no objects; throws CHostError when its
  // file name is not one a page can have or is another page's.
  void AddPage(std::size_t index, const PageProperties& properties);
  // The page taken out, with where it stood in the site file, to be put back as it was.
  struct RemovedPage {
    PageDescription page;
    std::optional<std::size_t> origin;
  };
  // Throws CHostError on the site's last page: a site has at least one.
  RemovedPage RemovePage(std::size_t index);
  void InsertPage(std::size_t index, RemovedPage page);
  // Throws CHostError, changing nothing, on a file name that AddPage refuses.
  void SetPageProperties(std::size_t index, const PageProperties& properties);
  PageProperties PropertiesOf(std::size_t index) const;
  // Throws CHostError when the file name is not one a page can have or another page's than
  // `except`'s.
  void CheckPageFile(const std::string& file, std::optional<std::size_t> except = std::nullopt) const;
  // The properties a new page starts with: "pageN.html", titled "Page N", with the first N
  // from 2 that no page's file name has.
  PageProperties NewPageProperties() const;
  // Where each page stood among the pages of the site file as read or last saved; none for a
  // page added since.
  const PageOrigins& Origins() const { return origins_; }

  // The site file is now written as the layout stands, at `siteFile` (its folder may be
  // another one after Save As): each page stands where it is.
  void MarkSaved(const std::filesystem::path& siteFile);

  // Letters and digits of a plug-in's name in lower case, "object" when none is left.
  static std::string IdentifierBase(const std::string& name);
  // The folder that records of new objects go into.
  std::filesystem::path RecordFolder() const;

 private:
  std::vector<ObjectDescription>& MutableObjects(std::size_t page) { return site_.pages.at(page).objects; }
  // The fields of the objects of the pages from `first` on, after objects or pages moved.
  void Renumber(std::size_t first, std::size_t last);
  // The first "<base>N" that is free on the page, with a record file free in the site.
  std::pair<std::string, std::filesystem::path> FreeName(std::size_t page, const std::string& base);
  // "<stem>.rec", or "<stem>-N.rec" with the first N from 2 that is free.
  std::filesystem::path FreeRecordFile(const std::string& stem);
  std::filesystem::path RecordFileOf(const std::string& stem) const;
  bool IsFreeRecordFile(const std::filesystem::path& record);
  // The record files the objects use, counted, made when first asked for and kept up to date.
  std::map<std::filesystem::path, std::size_t>& UsedRecordFiles();
  void CountRecord(const ObjectDescription& object, int change);

  SiteDescription site_;
  PageOrigins origins_;
  std::optional<std::map<std::filesystem::path, std::size_t>> usedRecords_;
};
