/*
 * Flattens a site description into one list of watched paths, each with the pages it affects.
 * Every path goes through Find, which merges repeats by normalized text, so the order of the calls
 * in SiteInputsOf sets both the order of the list and the kind a shared path gets.
 */
#include "host/site/SiteInputs.h"

#include <unordered_map>

#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

class CInputList {
 public:
  // Overrides any page list gathered so far, and later AddForPage calls then leave the input
  // alone: an icon that is also page 2's record ends as everyPage with no pages.
  void AddEveryPage(SiteInputKind kind, const fs::path& path) {
    SiteInput& input = Find(kind, path);
    input.everyPage = true;
    input.pages.clear();
  }

  void AddForPage(SiteInputKind kind, const fs::path& path, int page) {
    SiteInput& input = Find(kind, path);
    // Pages come in ascending order; a page whose objects share the record is listed once.
    if (!input.everyPage && (input.pages.empty() || input.pages.back() != page)) input.pages.push_back(page);
  }

  std::vector<SiteInput> Take() { return std::move(inputs_); }

 private:
  // The kind counts only when the path is new; a repeat keeps its first kind. The reference holds
  // until the next Find, which may grow the vector.
  SiteInput& Find(SiteInputKind kind, const fs::path& path) {
    fs::path normal = path.lexically_normal();
    // A folder as the plug-ins take it ends with a separator.
    if (!normal.has_filename()) normal = normal.parent_path();
    // The size before the push is the index the new input will get.
    const auto [found, added] = indexByPath_.try_emplace(normal.native(), inputs_.size());
    if (added) inputs_.push_back({kind, normal, false, {}});
    return inputs_[found->second];
  }

  std::vector<SiteInput> inputs_;
  std::unordered_map<std::string, std::size_t> indexByPath_;
};

}  // namespace

std::vector<SiteInput> SiteInputsOf(const SiteDescription& site) {
  CInputList inputs;
  inputs.AddEveryPage(SiteInputKind::kSiteFile, site.siteFile);
  if (site.siteStructureFile) inputs.AddEveryPage(SiteInputKind::kSiteStructure, *site.siteStructureFile);
  // Pages are numbered from 0 and visited in order, which AddForPage needs: a record used twice on
  // page 0 and once on page 2 gets {0, 2}.
  for (std::size_t page = 0; page < site.pages.size(); ++page) {
    const PageDescription& description = site.pages[page];
    const int number = static_cast<int>(page);
    if (description.content) inputs.AddForPage(SiteInputKind::kContent, *description.content, number);
    for (const ObjectDescription& object : description.objects) {
      if (object.record) inputs.AddForPage(SiteInputKind::kRecord, *object.record, number);
    }
  }
  if (site.icon) inputs.AddEveryPage(SiteInputKind::kSiteIcon, *site.icon);
  for (const WebFontDescription& font : site.webFonts) inputs.AddEveryPage(SiteInputKind::kWebFont, font.file);
  for (const CString* folder : {&site.fontLibraryFolder, &site.fontAwesomeFolder}) {
    if (!folder->IsEmpty()) inputs.AddEveryPage(SiteInputKind::kFontFolder, ToPath(*folder));
  }
  for (const fs::path& folder : site.assetFolders) inputs.AddEveryPage(SiteInputKind::kAssetFolder, folder);
  return inputs.Take();
}
