/*
 * Stops a run when something the site is made from lies in the output folder. RefuseInputsInside
 * resolves the output folder and each input through their links, then compares the paths by name
 * alone and throws at the first input found inside. An output folder that lies inside an input
 * folder passes this check.
 */
#include "host/publish/InputsInOutput.h"

#include <string>
#include <system_error>
#include <unordered_map>

#include "host/base/HostError.h"
#include "host/site/SiteInputs.h"

namespace fs = std::filesystem;

namespace {

std::string KindName(SiteInputKind kind) {
  switch (kind) {
    case SiteInputKind::kSiteFile: return "the site file";
    case SiteInputKind::kSiteStructure: return "the site structure";
    case SiteInputKind::kRecord: return "the record";
    case SiteInputKind::kContent: return "the page content";
    case SiteInputKind::kSiteIcon: return "the site icon";
    case SiteInputKind::kWebFont: return "the web font";
    case SiteInputKind::kFontFolder: return "the icon font folder";
    case SiteInputKind::kAssetFolder: return "the asset folder";
  }
  return "the input";
}

// Where the site's paths lead with every link followed. A site's records stand in a few
// folders, so each folder is resolved once.
class CResolvedPaths {
 public:
  fs::path Resolve(const fs::path& path) {
    std::error_code error;
    // A link must be followed to its target: the cached folder plus the file name would give only
    // the place of the link itself.
    if (fs::is_symlink(fs::symlink_status(path, error))) return fs::weakly_canonical(path, error);
    const auto [folder, added] = folders_.try_emplace(path.parent_path().native());
    if (added) folder->second = fs::weakly_canonical(path.parent_path(), error);
    return folder->second / path.filename();
  }

 private:
  std::unordered_map<std::string, fs::path> folders_;
};

// The folder itself, or anything below it.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  // Against "/out", the path "/out/a" gives "a" and "/out" itself gives ".", both within;
  // "/site/a" gives "../site/a", which is outside.
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void RefuseInputsInside(const SiteDescription& site, const fs::path& outputFolder) {
  std::error_code error;
  // The output folder need not exist yet: weakly_canonical resolves the leading part that does and
  // keeps the rest.
  const fs::path output = fs::weakly_canonical(fs::absolute(outputFolder, error), error);
  CResolvedPaths paths;
  for (const SiteInput& input : SiteInputsOf(site)) {
    if (!IsWithin(paths.Resolve(input.path), output)) continue;
    throw CHostError("cannot publish into " + outputFolder.string() + ": it holds " + KindName(input.kind) + " " +
                     input.path.string() + ", which publishing would remove with it");
  }
}
