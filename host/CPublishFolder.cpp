/*
 * Builds the output in a hidden sibling folder and swaps it in by renaming. The constructor
 * normalises the target, refuses one it may not replace and creates the sibling. Commit marks the
 * sibling, moves an old target aside and renames the new folder into place. Until then the
 * destructor deletes the sibling, so an exception while pages are built leaves the old target
 * standing.
 */
#include "host/CPublishFolder.h"

#include <unistd.h>

#include <string>

#include "host/HostError.h"
#include "host/HostFiles.h"

namespace fs = std::filesystem;

CPublishFolder::CPublishFolder(const fs::path& target) {
  std::error_code error;
  target_ = fs::absolute(target, error).lexically_normal();
  if (error) throw CHostError("cannot use the output folder " + target.string() + ": " + error.message());
  // "out/site/" ends in an empty file name and is cut to "out/site"; "/" still has none after this
  // and is refused below.
  if (!target_.has_filename()) target_ = target_.parent_path();
  if (!target_.has_filename()) throw CHostError("cannot publish into the root folder " + target_.string());
  CheckReplaceable(target_);
  fs::create_directories(target_.parent_path(), error);
  if (error) throw CHostError("cannot create " + target_.parent_path().string() + ": " + error.message());
  build_ = SiblingName("building");
  // create_directory answers false without an error when the folder is already there. The throw
  // leaves that folder alone, as no destructor runs.
  if (!fs::create_directory(build_, error) || error) {
    throw CHostError("cannot create " + build_.string() + ": " + (error ? error.message() : "it exists"));
  }
}

CPublishFolder::~CPublishFolder() {
  if (committed_) return;
  std::error_code error;
  fs::remove_all(build_, error);
}

void CPublishFolder::CheckReplaceable(const fs::path& target) {
  std::error_code error;
  // Links are not followed: a link to a folder does not count as a folder and is refused.
  const fs::file_status status = fs::symlink_status(target, error);
  if (!fs::exists(status)) return;
  if (!fs::is_directory(status)) throw CHostError(target.string() + " exists and is not a folder");
  if (fs::is_empty(target, error) || fs::is_regular_file(target / kMarkerFile, error)) return;
  throw CHostError(target.string() + " holds files that zvhost publish did not write; give a new or empty folder");
}

fs::path CPublishFolder::SiblingName(const std::string& purpose) const {
  // Hidden, beside the target (so that renaming stays within one file system), and unique
  // to this process.
  const std::string name = "." + target_.filename().string() + "." + purpose + "-" + std::to_string(getpid());
  // With the target "/srv/site", process 42 builds in "/srv/.site.building-42".
  return target_.parent_path() / name;
}

void CPublishFolder::Commit() {
  WriteWholeFile(build_ / kMarkerFile, "Published by zvhost publish; the next run replaces this whole folder.\n");
  // Checked again, since the target may have changed while the pages were built.
  CheckReplaceable(target_);
  std::error_code error;
  const fs::path previous = SiblingName("previous");
  const bool replacing = fs::exists(fs::symlink_status(target_, error));
  if (replacing) {
    fs::remove_all(previous, error);
    fs::rename(target_, previous, error);
    if (error) throw CHostError("cannot move the previous " + target_.string() + " aside: " + error.message());
  }
  fs::rename(build_, target_, error);
  if (error) {
    std::error_code restoreError;
    if (replacing) fs::rename(previous, target_, restoreError);
    throw CHostError("cannot put the published pages into " + target_.string() + ": " + error.message());
  }
  committed_ = true;
  if (replacing) fs::remove_all(previous, error);
}
