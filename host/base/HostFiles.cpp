#include "host/base/HostFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "host/base/HostError.h"
#include "platform/CFileDescriptor.h"
#include "platform/FileSystem.h"

namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

CHostError WriteError(const fs::path& file, int error) {
  return CHostError("cannot write " + file.string() + ": " + std::strerror(error));
}

// The file that writing to `file` changes: the file itself, or the one its links end at.
fs::path FollowLinks(const fs::path& file) {
  fs::path path = file;
  for (int links = 0;; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    if (links == kMostLinks) throw WriteError(file, ELOOP);
    const fs::path target = fs::read_symlink(path, error);
    if (error) throw WriteError(file, error.value());
    // A relative link is read from the folder the link stands in.
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
}

// The status of the file that the write replaces; none when there is none yet.
std::optional<struct stat> ReplacedStatus(const fs::path& file, const fs::path& target) {
  struct stat status {};
  if (stat(target.c_str(), &status) != 0) return std::nullopt;
  if (S_ISDIR(status.st_mode)) throw WriteError(file, EISDIR);
  return status;
}

// Refuses what the shell refuses: a file this user may not write, a folder that takes no new
// file (which the temporary file is).
void CheckMayWrite(const fs::path& file, const fs::path& target, bool replacing) {
  if (replacing && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) throw WriteError(file, errno);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    throw CHostError("cannot write " + file.string() + ": no file can be made in " + folder.string() + ": " +
                     std::strerror(errno));
  }
}

// A new file beside the target, for this process alone. Made private when it replaces a file,
// until it has that file's mode; else with the mode the user's file mask gives new files.
CFileDescriptor CreateTemporary(const fs::path& file, const fs::path& temporary, bool replacing) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
  const mode_t mode = replacing ? 0600 : 0666;
  CFileDescriptor created(open(temporary.c_str(), flags, mode));
  // One that a killed run of the same process number left.
  if (!created.IsOpen() && errno == EEXIST && unlink(temporary.c_str()) == 0) {
    created = CFileDescriptor(open(temporary.c_str(), flags, mode));
  }
  if (!created.IsOpen()) throw WriteError(file, errno);
  return created;
}

void WriteAll(const CFileDescriptor& descriptor, std::string_view bytes, const fs::path& file) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) throw WriteError(file, errno);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// The owner and group first, as far as this process may give them (changing them may clear
// the set-id bits), then the mode.
void TakeOwnershipAndMode(const CFileDescriptor& descriptor, const struct stat& replaced) {
  if (fchown(descriptor.Get(), replaced.st_uid, replaced.st_gid) != 0 &&
      fchown(descriptor.Get(), static_cast<uid_t>(-1), replaced.st_gid) != 0) {
    // Neither that owner nor that group is this user's to give: the file keeps this user's.
  }
  fchmod(descriptor.Get(), replaced.st_mode & 07777);
}

// Renames `from` to `to` unless a file (or link, or folder) of that name is there: false, with
// no error, when one is.
bool RenameUnlessTaken(const fs::path& from, const fs::path& to, std::error_code& error) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  int failure = errno;
  // A file system that cannot rename so still makes a link only where no name is.
  if (failure == EINVAL) {
    if (link(from.c_str(), to.c_str()) == 0) {
      unlink(from.c_str());
      return true;
    }
    failure = errno;
  }
  if (failure != EEXIST) error = std::error_code(failure, std::generic_category());
  return false;
}

// Gives the written temporary file the target's name; false when it may not take it.
bool MoveIntoPlace(const fs::path& temporary, const fs::path& target, ExistingFile existing, std::error_code& error) {
  if (existing == ExistingFile::kKeep) return RenameUnlessTaken(temporary, target, error);
  fs::rename(temporary, target, error);
  return !error;
}

// Writes the temporary file whole, with the replaced file's ownership and mode.
void WriteTemporary(const fs::path& file, const fs::path& temporary, std::string_view bytes,
                    const std::optional<struct stat>& replaced) {
  CFileDescriptor descriptor = CreateTemporary(file, temporary, replaced.has_value());
  try {
    WriteAll(descriptor, bytes, file);
    if (replaced) TakeOwnershipAndMode(descriptor, *replaced);
    // A write that failed late (on a network file system) shows only when the file is closed.
    if (close(descriptor.Release()) != 0) throw WriteError(file, errno);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& file, std::size_t limit) {
  std::string bytes;
  const FileReadResult read = ReadRegularFile(FromPath(file), limit, bytes);
  if (!read) throw CHostError("cannot read " + file.string() + ": " + DescribeFileReadError(read, limit));
  return bytes;
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  stream.close();
  if (!stream) throw CHostError("cannot write " + file.string());
}

bool WriteThroughTemporary(const fs::path& file, std::string_view bytes, ExistingFile existing) {
  // Whatever stands at the name, a link to nothing included, is kept when asked to.
  std::error_code error;
  if (existing == ExistingFile::kKeep && fs::exists(fs::symlink_status(file, error))) return false;
  const fs::path target = FollowLinks(file);
  const std::optional<struct stat> replaced = ReplacedStatus(file, target);
  CheckMayWrite(file, target, replaced.has_value());
  const fs::path temporary = target.string() + ".saving-" + std::to_string(getpid());
  WriteTemporary(file, temporary, bytes, replaced);
  if (MoveIntoPlace(temporary, target, existing, error)) return true;
  unlink(temporary.c_str());
  if (error) throw WriteError(file, error.value());
  return false;
}

void ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  WriteThroughTemporary(file, bytes, ExistingFile::kReplace);
}

void CheckWritable(const fs::path& file) {
  const fs::path target = FollowLinks(file);
  CheckMayWrite(file, target, ReplacedStatus(file, target).has_value());
}

std::string FolderProblem(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (!std::filesystem::exists(status)) return "no such folder";
  if (!std::filesystem::is_directory(status)) return "not a folder";
  return {};
}
