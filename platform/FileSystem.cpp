#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <system_error>

#include "platform/CFileDescriptor.h"

namespace {

FileReadResult Unreadable(int systemError) { return {FileReadError::kUnreadable, systemError}; }

// The system calls take NUL-terminated paths, so a path with a NUL inside would name a different,
// shorter one.
bool HoldsNul(const CString& path) { return path.Find(u'\0') >= 0; }

}  // namespace

std::filesystem::path ToPath(const CString& path) {
  // Goes through char8_t so that the library takes the bytes as UTF-8 rather than in the narrow
  // encoding.
  const std::string utf8 = path.ToUtf8();
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

void AddClosingSeparator(CString& folder) {
  if (!folder.View().ends_with(kPathSeparator)) folder.AppendChar(kPathSeparator);
}

CString FromPath(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

bool FileExists(const CString& path) {
  if (HoldsNul(path)) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(ToPath(path), error);
}

bool FolderExists(const CString& path) {
  if (HoldsNul(path)) return false;
  std::error_code error;
  return std::filesystem::is_directory(ToPath(path), error);
}

bool CreateFolder(const CString& path) {
  if (path.IsEmpty() || HoldsNul(path)) return false;
  std::error_code error;
  // Gives false without an error when the folder exists; parent folders are not created, so the
  // parent must exist already.
  return std::filesystem::create_directory(ToPath(path), error);
}

namespace {

// A hidden name beside the destination that no other copy, in this process or another, uses.
std::filesystem::path CopyingName(const std::filesystem::path& destination) {
  static std::mt19937_64 generator{std::random_device{}()};
  // Staying in the destination's folder keeps both names on one file system, which the rename
  // needs to replace the file in one step.
  return destination.parent_path() / ("." + std::to_string(generator()) + ".copying");
}

}  // namespace

bool CopyFileReplacing(const CString& from, const CString& to) {
  if (HoldsNul(from) || HoldsNul(to)) return false;
  const std::filesystem::path destination = ToPath(to);
  const std::filesystem::path copying = CopyingName(destination);
  // The library refuses every source that is not a regular file, before it opens it.
  std::error_code error;
  if (!std::filesystem::copy_file(ToPath(from), copying, error)) {
    // A copy that broke off may have left part of the file under the temporary name.
    std::filesystem::remove(copying, error);
    return false;
  }
  std::filesystem::rename(copying, destination, error);
  if (!error) return true;
  std::filesystem::remove(copying, error);
  return false;
}

namespace {

// The stamp of a regular file (regular) or of a folder, whose size is not counted: one stat
// call, where the library's status, size and time would make three.
std::optional<FileStamp> StampOf(const CString& path, bool regular) {
  if (HoldsNul(path)) return std::nullopt;
  struct stat status {};
  if (stat(ToPath(path).c_str(), &status) != 0) return std::nullopt;
  if (regular ? !S_ISREG(status.st_mode) : !S_ISDIR(status.st_mode)) return std::nullopt;
  FileStamp stamp;
  if (regular) stamp.size = static_cast<std::uintmax_t>(status.st_size);
  const auto sinceEpoch =
      std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
  stamp.modified = std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(sinceEpoch));
  stamp.device = static_cast<std::uintmax_t>(status.st_dev);
  stamp.inode = static_cast<std::uintmax_t>(status.st_ino);
  return stamp;
}

}  // namespace

std::optional<FileStamp> RegularFileStamp(const CString& path) { return StampOf(path, true); }

std::optional<FileStamp> FolderStamp(const CString& path) { return StampOf(path, false); }

bool IsSettled(const FileStamp& stamp) {
  constexpr std::chrono::seconds kCoarsestTimeStep{2};
  // A change 1 second ago is not settled, one 3 seconds ago is; a time in the future gives a
  // negative age and is not settled either.
  return std::filesystem::file_time_type::clock::now() - stamp.modified > kCoarsestTimeStep;
}

bool SameFileContent(const CString& first, const CString& second) {
  if (HoldsNul(first) || HoldsNul(second)) return false;
  std::ifstream a(ToPath(first), std::ios::binary);
  std::ifstream b(ToPath(second), std::ios::binary);
  if (!a || !b) return false;
  std::array<char, 65536> blockA;
  std::array<char, 65536> blockB;
  for (;;) {
    a.read(blockA.data(), blockA.size());
    b.read(blockB.data(), blockB.size());
    if (a.bad() || b.bad() || a.gcount() != b.gcount()) return false;
    if (!std::equal(blockA.begin(), blockA.begin() + a.gcount(), blockB.begin())) return false;
    // Files of exactly 65536 bytes fill the first block without reaching the end; the next pass
    // reads 0 bytes from both, sets eof on both and returns true.
    if (a.eof() || b.eof()) return a.eof() && b.eof();
  }
}

namespace {

// Opens the file for reading when it is a regular file.
FileReadResult OpenRegularFile(const CString& path, std::optional<CFileDescriptor>& file, struct stat& status) {
  if (HoldsNul(path)) return {FileReadError::kMissing, 0};
  // Without blocking: opening a pipe nobody writes to would wait for a writer for ever.
  file.emplace(open(ToPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  // A path through a file names no file, as one through a missing folder.
  if (file->Get() < 0) {
    return errno == ENOENT || errno == ENOTDIR ? FileReadResult{FileReadError::kMissing, 0} : Unreadable(errno);
  }
  if (fstat(file->Get(), &status) != 0) return Unreadable(errno);
  if (S_ISDIR(status.st_mode)) return {FileReadError::kFolder, 0};
  if (!S_ISREG(status.st_mode)) return {FileReadError::kNotRegularFile, 0};
  return {};
}

}  // namespace

FileReadResult ProbeRegularFile(const CString& path) {
  std::optional<CFileDescriptor> file;
  struct stat status {};
  return OpenRegularFile(path, file, status);
}

FileReadResult ReadRegularFile(const CString& path, std::size_t limit, std::string& bytes) {
  std::optional<CFileDescriptor> opened;
  struct stat status {};
  if (const FileReadResult open = OpenRegularFile(path, opened, status); !open) return open;
  const CFileDescriptor& file = *opened;
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return {FileReadError::kTooLarge, 0};
  // Sized by the file as it stands; one byte more shows a file that grows while it is read.
  std::string content(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t got = read(file.Get(), content.data() + filled, content.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Unreadable(errno);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    // A 10-byte file gets an 11-byte buffer; if the file grows and fills it, the buffer doubles to
    // 22. Growth stops at limit + 1, where one byte too many is enough to end the loop and report
    // kTooLarge.
    if (filled == content.size() && filled <= limit) content.resize(std::min(limit + 1, 2 * content.size()));
  }
  if (filled > limit) return {FileReadError::kTooLarge, 0};
  content.resize(filled);
  // The caller's text is set only here, so a failed read leaves it as it was.
  bytes = std::move(content);
  return {};
}

std::string DescribeFileReadError(const FileReadResult& result, std::size_t limit) {
  switch (result.error) {
    case FileReadError::kNone: return "";
    case FileReadError::kMissing: return "no such file";
    case FileReadError::kFolder: return "it is a folder";
    case FileReadError::kNotRegularFile: return "it is not a regular file";
    case FileReadError::kTooLarge: return "it is larger than " + std::to_string(limit >> 20) + " MiB";
    case FileReadError::kUnreadable: return std::strerror(result.systemError);
  }
  return "";
}

bool ReadFileBytes(const CString& path, std::string& bytes) {
  return static_cast<bool>(ReadRegularFile(path, kLargestFileRead, bytes));
}

CString ReadUtf8TextFile(const CString& path) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return {};
  CString text;
  if (!CString::TryFromUtf8(bytes, text)) return {};
  return text;
}

namespace {

bool EndsWithNoCase(const CString& name, const CString& suffix) {
  if (suffix.GetLength() > name.GetLength()) return false;
  return name.Right(suffix.GetLength()).CompareNoCase(suffix) == 0;
}

}  // namespace

std::vector<FolderEntry> ListFolderEntries(const CString& folder, const CString& nameSuffix) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  // An empty folder text lists the current folder, while the entry paths stay bare names.
  const std::filesystem::path folderPath = folder.IsEmpty() ? std::filesystem::path(".") : ToPath(folder);
  std::filesystem::directory_iterator walk(folderPath, error);
  for (; !error && walk != std::filesystem::directory_iterator(); walk.increment(error)) {
    const CString name = FromPath(walk->path().filename());
    if (!EndsWithNoCase(name, nameSuffix)) continue;
    // Kept apart from error, so an entry whose type cannot be read counts as no folder and the
    // walk goes on.
    std::error_code typeError;
    // The two texts are joined as they stand, so a folder that is not empty must already end with
    // the separator: "data/" and "a.pdf" give "data/a.pdf".
    entries.push_back({folder + name, walk->is_directory(typeError)});
  }
  return entries;
}
