#include "platform/FileSystem.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

std::filesystem::path ToPath(const CString& path) {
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
  std::error_code error;
  return std::filesystem::is_regular_file(ToPath(path), error);
}

bool FolderExists(const CString& path) {
  std::error_code error;
  return std::filesystem::is_directory(ToPath(path), error);
}

bool CreateFolder(const CString& path) {
  if (path.IsEmpty()) return false;
  std::error_code error;
  return std::filesystem::create_directory(ToPath(path), error);
}

namespace {

// A hidden name beside the destination that no other copy, in this process or another, uses.
std::filesystem::path CopyingName(const std::filesystem::path& destination) {
  static std::mt19937_64 generator{std::random_device{}()};
  return destination.parent_path() / ("." + std::to_string(generator()) + ".copying");
}

}  // namespace

bool CopyFileReplacing(const CString& from, const CString& to) {
  const std::filesystem::path destination = ToPath(to);
  const std::filesystem::path copying = CopyingName(destination);
  std::error_code error;
  if (!std::filesystem::copy_file(ToPath(from), copying, error)) {
    std::filesystem::remove(copying, error);
    return false;
  }
  std::filesystem::rename(copying, destination, error);
  if (!error) return true;
  std::filesystem::remove(copying, error);
  return false;
}

namespace {

// The stamp of a regular file (regular) or of a folder, whose size is not counted.
std::optional<FileStamp> StampOf(const CString& path, bool regular) {
  const std::filesystem::path entry = ToPath(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(entry, error);
  if (regular ? !std::filesystem::is_regular_file(status) : !std::filesystem::is_directory(status)) return std::nullopt;
  FileStamp stamp;
  if (regular) stamp.size = std::filesystem::file_size(entry, error);
  if (!error) stamp.modified = std::filesystem::last_write_time(entry, error);
  if (error) return std::nullopt;
  return stamp;
}

}  // namespace

std::optional<FileStamp> RegularFileStamp(const CString& path) { return StampOf(path, true); }

std::optional<FileStamp> FolderStamp(const CString& path) { return StampOf(path, false); }

bool IsSettled(const FileStamp& stamp) {
  constexpr std::chrono::seconds kCoarsestTimeStep{2};
  return std::filesystem::file_time_type::clock::now() - stamp.modified > kCoarsestTimeStep;
}

bool SameFileContent(const CString& first, const CString& second) {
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
    if (a.eof() || b.eof()) return a.eof() && b.eof();
  }
}

bool ReadFileBytes(const CString& path, std::string& bytes) {
  const std::filesystem::path file = ToPath(path);
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return false;
  bytes.clear();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::is_regular_file(file, error) ? std::filesystem::file_size(file, error) : 0;
  if (!error && size > 0 && size <= bytes.max_size()) {
    bytes.resize(static_cast<std::size_t>(size));
    stream.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    if (stream.bad()) return false;
    // A file that shrank since its size was taken ends here; one that grew goes on below.
    if (stream.eof()) return true;
  }
  bytes.append(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  return !stream.bad();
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
  const std::filesystem::path folderPath = folder.IsEmpty() ? std::filesystem::path(".") : ToPath(folder);
  std::filesystem::directory_iterator walk(folderPath, error);
  for (; !error && walk != std::filesystem::directory_iterator(); walk.increment(error)) {
    const CString name = FromPath(walk->path().filename());
    if (!EndsWithNoCase(name, nameSuffix)) continue;
    std::error_code typeError;
    entries.push_back({folder + name, walk->is_directory(typeError)});
  }
  return entries;
}
