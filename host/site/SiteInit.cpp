/*
 * Writes the embedded starter files into a folder one at a time and sorts each path by whether it
 * was written or already there. A throw midway leaves the files already written in place, and a
 * second run then lists them as kept.
 */
#include "host/site/SiteInit.h"

#include <system_error>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/site/StarterSite.h"

namespace fs = std::filesystem;

namespace {

void MakeFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  // is_directory follows links but symlink_status does not, so a link whose target is gone counts
  // as a taken name here.
  if (fs::exists(fs::symlink_status(folder, error))) {
    throw CHostError("cannot make the folder " + folder.string() + ": a file of that name is there");
  }
  fs::create_directories(folder, error);
  if (error) throw CHostError("cannot make the folder " + folder.string() + ": " + error.message());
}

}  // namespace

SiteInitResult InitSite(const fs::path& folder) {
  MakeFolder(folder);
  SiteInitResult result;
  for (const EmbeddedFile& file : StarterSiteFiles()) {
    const fs::path path = (folder / fs::path(file.path)).lexically_normal();
    // The first path becomes the site file, even when that file turns out to be kept.
    if (result.siteFile.empty()) result.siteFile = path;
    MakeFolder(path.parent_path());
    // The rename into place refuses a name that is taken, so that a file made meanwhile is kept too.
    if (WriteThroughTemporary(path, file.bytes, ExistingFile::kKeep)) {
      result.written.push_back(path);
    } else {
      result.kept.push_back(path);
    }
  }
  return result;
}
