#include "host/publish/CPublishFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/base/MountPoints.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBuilding = "building";
constexpr const char* kPrevious = "previous";

// The process number of a sibling ".NAME.PURPOSE-PID" of the target; none for another name.
std::optional<pid_t> SiblingProcess(const std::string& sibling, const std::string& prefix) {
  if (!sibling.starts_with(prefix)) return std::nullopt;
  const std::string_view number = std::string_view(sibling).substr(prefix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), pid);
  if (number.empty() || error != std::errc() || end != number.data() + number.size() || pid <= 0) return std::nullopt;
  return pid;
}

bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

// The new folder takes the mode (setgid bit included) and group of the one it replaces, so
// that what the owner set up for the site stays as it was. The group first: changing it may
// clear the setgid bit. A group this user may not give is left as the system made it.
void KeepModeAndGroup(const fs::path& from, const fs::path& to) {
  struct stat status {};
  if (stat(from.c_str(), &status) != 0) return;
  if (chown(to.c_str(), static_cast<uid_t>(-1), status.st_gid) != 0) {
    // Not a member of that group: the folder keeps this user's.
  }
  chmod(to.c_str(), status.st_mode & 07777);
}

// Removes a folder that publishing made with everything in it, unless a file system is mounted
// inside: nothing of another file system is publishing's to remove, so then nothing is
// removed. False when the folder was kept so.
bool RemoveUnlessMountedInside(const fs::path& folder) {
  if (MountPointInside(folder)) return false;
  std::error_code error;
  fs::remove_all(folder, error);
  return true;
}

// Moves every file below `from` to the same place below `to`, making the folders it needs.
void MoveFilesInto(const fs::path& from, const fs::path& to) {
  std::error_code listing;
  for (fs::directory_iterator entry(from, listing), end; !listing && entry != end; entry.increment(listing)) {
    const fs::path target = to / entry->path().filename();
    std::error_code error;
    if (entry->symlink_status(error).type() == fs::file_type::directory) {
      fs::create_directory(target, error);
      if (!fs::is_directory(fs::symlink_status(target, error))) {
        throw CHostError("cannot put the published files into " + target.string() + ": it is not a folder");
      }
      MoveFilesInto(entry->path(), target);
      continue;
    }
    fs::rename(entry->path(), target, error);
    if (error) throw CHostError("cannot put the published file " + target.string() + " in place: " + error.message());
  }
  if (listing) throw CHostError("cannot read the published files of " + from.string() + ": " + listing.message());
}

}  // namespace

CPublishFolder::CPublishFolder(const fs::path& target) {
  std::error_code error;
  target_ = fs::absolute(target, error).lexically_normal();
  if (error) throw CHostError("cannot use the output folder " + target.string() + ": " + error.message());
  if (!target_.has_filename()) target_ = target_.parent_path();
  if (!target_.has_filename()) throw CHostError("cannot publish into the root folder " + target_.string());
  fs::create_directories(target_.parent_path(), error);
  if (error) throw CHostError("cannot create " + target_.parent_path().string() + ": " + error.message());
  TidyAfterEarlierRuns();
  const bool replacing = CheckReplaceable(target_);
  build_ = SiblingName(kBuilding);
  if (!fs::create_directory(build_, error) || error) {
    throw CHostError("cannot create " + build_.string() + ": " + (error ? error.message() : "it exists"));
  }
  if (replacing) KeepModeAndGroup(target_, build_);
}

CPublishFolder::~CPublishFolder() {
  if (!committed_) RemoveUnlessMountedInside(build_);
}

bool CPublishFolder::CheckReplaceable(const fs::path& target) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(target, error);
  if (!fs::exists(status)) return false;
  if (!fs::is_directory(status)) throw CHostError(target.string() + " exists and is not a folder");
  if (const std::optional<fs::path> mountPoint = MountPointInside(target)) {
    throw CHostError("cannot replace " + target.string() + ": a file system is mounted inside it, at " +
                     mountPoint->string() + "; unmount it, or give another folder");
  }
  if (fs::is_empty(target, error) || fs::is_regular_file(target / kMarkerFile, error)) return true;
  throw CHostError(target.string() + " holds files that zvhost publish did not write; give a new or empty folder");
}

std::string CPublishFolder::SiblingPrefix(const std::string& purpose) const {
  return "." + target_.filename().string() + "." + purpose + "-";
}

fs::path CPublishFolder::SiblingName(const std::string& purpose) const {
  // Hidden, beside the target (so that renaming stays within one file system), and unique
  // to this process.
  return target_.parent_path() / (SiblingPrefix(purpose) + std::to_string(getpid()));
}

void CPublishFolder::TidyAfterEarlierRuns() const {
  const std::string building = SiblingPrefix(kBuilding);
  const std::string previous = SiblingPrefix(kPrevious);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(target_.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    const std::optional<pid_t> builder = SiblingProcess(name, building);
    const std::optional<pid_t> mover = SiblingProcess(name, previous);
    const std::optional<pid_t> owner = builder ? builder : mover;
    if (!owner || IsRunning(*owner) || !entry.is_directory(error)) continue;
    std::error_code ignored;
    // A run killed between moving the output aside and moving its pages in left no output.
    const bool outputMovedAside = mover && !fs::exists(fs::symlink_status(target_, ignored)) &&
                                  fs::is_regular_file(entry.path() / kMarkerFile, ignored);
    if (outputMovedAside) {
      fs::rename(entry.path(), target_, ignored);
      if (!ignored) continue;
    }
    RemoveUnlessMountedInside(entry.path());
  }
}

void CPublishFolder::PutInPlace(bool replacing) {
  // One step, so that the output folder is there at every moment, whatever stops the run.
  const unsigned flags = replacing ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (renameat2(AT_FDCWD, build_.c_str(), AT_FDCWD, target_.c_str(), flags) == 0) return;
  const int failure = errno;
  if (failure != EINVAL && failure != ENOSYS) {
    throw CHostError("cannot put the published pages into " + target_.string() + ": " + std::strerror(failure));
  }
  // A file system that cannot swap two folders: the old folder is moved aside first, and put
  // back by the next run should this one be stopped before its pages are in.
  std::error_code error;
  const fs::path aside = SiblingName(kPrevious);
  if (replacing) {
    RemoveUnlessMountedInside(aside);
    fs::rename(target_, aside, error);
    if (error) throw CHostError("cannot move the previous " + target_.string() + " aside: " + error.message());
  }
  fs::rename(build_, target_, error);
  if (error) {
    std::error_code restoreError;
    if (replacing) fs::rename(aside, target_, restoreError);
    throw CHostError("cannot put the published pages into " + target_.string() + ": " + error.message());
  }
  if (replacing) fs::rename(aside, build_, error);
}

void CPublishFolder::Commit() {
  WriteWholeFile(build_ / kMarkerFile, "Published by zvhost publish; the next run replaces this whole folder.\n");
  const bool replacing = CheckReplaceable(target_);
  PutInPlace(replacing);
  committed_ = true;
  // The build folder's name now holds the site of the run before.
  if (replacing) RemoveUnlessMountedInside(build_);
}

void CPublishFolder::Merge() {
  std::error_code error;
  if (!fs::is_regular_file(target_ / kMarkerFile, error)) {
    throw CHostError("cannot publish pages again into " + target_.string() + ": zvhost publish did not make it");
  }
  MoveFilesInto(build_, target_);
  committed_ = true;
  RemoveUnlessMountedInside(build_);
}
