#pragma once
// File and folder services, with paths as UTF-16 texts.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/CString.h"

// The separator of folders in a path: the backslash of the original platform is this one here.
constexpr char16_t kPathSeparator = std::filesystem::path::preferred_separator;

std::filesystem::path ToPath(const CString& path);
// A folder that is a prefix of the paths inside it ends with the separator: adds it when the
// text does not end with one (the empty text too).
void AddClosingSeparator(CString& folder);
CString FromPath(const std::filesystem::path& path);

bool FileExists(const CString& path);
bool FolderExists(const CString& path);
// Creates one folder; false when it exists already or cannot be made.
bool CreateFolder(const CString& path);
// Copies a regular file, replacing an existing destination; false when the copy failed or the
// source is no regular file. The copy is made beside the destination and then renamed over
// it, so that the destination never holds half a file, however many processes copy to it at
// once.
bool CopyFileReplacing(const CString& from, const CString& to);

// What tells that a file has changed since it was last read: its size, the time of its last
// change and which file it is (another file renamed over it has another device or inode).
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified{};
  std::uintmax_t device = 0;
  std::uintmax_t inode = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of a regular file, from one stat call; none for a missing file, a folder or any
// other kind of file.
std::optional<FileStamp> RegularFileStamp(const CString& path);
// The stamp of a folder (its size is 0): its time changes when an entry is added, removed or renamed.
std::optional<FileStamp> FolderStamp(const CString& path);
// Whether every later change of the file must show in its stamp. File systems keep the time
// of a change in steps of up to two seconds, so a file changed again within the same step
// with the same size would keep its stamp: only a stamp older than that says the file is
// unchanged.
bool IsSettled(const FileStamp& stamp);
// Whether two regular files hold the same bytes; false when either cannot be read.
bool SameFileContent(const CString& first, const CString& second);

// Why a file was not read.
enum class FileReadError { kNone, kMissing, kFolder, kNotRegularFile, kTooLarge, kUnreadable };
struct FileReadResult {
  FileReadError error = FileReadError::kNone;
  int systemError = 0;  // errno of kUnreadable
  explicit operator bool() const { return error == FileReadError::kNone; }
};
// How ReadFileBytes and the readers built on it bound what they read: far beyond any record,
// document or font that a site uses.
constexpr std::size_t kLargestFileRead = std::size_t{256} << 20;

// Reads a regular file whole when it holds at most `limit` bytes. A folder, a device or a pipe
// is not read at all, so that nothing blocks or reads without end; neither is a path that
// holds a NUL character, which the system would cut short and take for another file.
FileReadResult ReadRegularFile(const CString& path, std::size_t limit, std::string& bytes);
// Whether the file can be opened for reading and is a regular file, without reading it.
FileReadResult ProbeRegularFile(const CString& path);
// The reason as words: "no such file", "it is a folder", "it is larger than 16 MiB".
std::string DescribeFileReadError(const FileReadResult& result, std::size_t limit);
// The whole regular file as bytes, up to kLargestFileRead; false when it cannot be read.
bool ReadFileBytes(const CString& path, std::string& bytes);
// The file as UTF-8 text; an unreadable file or malformed UTF-8 gives the empty text.
CString ReadUtf8TextFile(const CString& path);

struct FolderEntry {
  CString path;
  bool isFolder = false;
};
// The entries of a folder whose names end with nameSuffix (ASCII letters in any case, as the
// original platform's file patterns match), in the order the file system lists them; none for
// a folder that is missing or cannot be read.
std::vector<FolderEntry> ListFolderEntries(const CString& folder, const CString& nameSuffix);
