#include "host/base/HostFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include "host/base/HostError.h"
#include "platform/FileSystem.h"

namespace {

// Renames `from` to `to` unless a file (or link, or folder) of that name is there: false, with
// no error, when one is.
bool RenameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) {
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

// Gives the written temporary file the file's name; false when it may not take it.
bool MoveIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& file, ExistingFile existing,
                   std::error_code& error) {
  if (existing == ExistingFile::kKeep) return RenameUnlessTaken(temporary, file, error);
  std::filesystem::rename(temporary, file, error);
  return !error;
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

bool WriteThroughTemporary(const std::filesystem::path& file, std::string_view bytes, ExistingFile existing) {
  const std::filesystem::path temporary = file.string() + ".saving-" + std::to_string(getpid());
  std::error_code error;
  try {
    WriteWholeFile(temporary, bytes);
  } catch (const CHostError&) {
    std::filesystem::remove(temporary, error);
    throw CHostError("cannot write " + file.string());
  }
  if (MoveIntoPlace(temporary, file, existing, error)) return true;
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  if (error) throw CHostError("cannot write " + file.string() + ": " + error.message());
  return false;
}

void ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  WriteThroughTemporary(file, bytes, ExistingFile::kReplace);
}

std::string FolderProblem(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (!std::filesystem::exists(status)) return "no such folder";
  if (!std::filesystem::is_directory(status)) return "not a folder";
  return {};
}
