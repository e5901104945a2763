#include "platform/FileSystem.h"

#include <fstream>
#include <iterator>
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

bool CopyFileReplacing(const CString& from, const CString& to) {
  std::error_code error;
  return std::filesystem::copy_file(ToPath(from), ToPath(to), std::filesystem::copy_options::overwrite_existing,
                                    error);
}

bool ReadFileBytes(const CString& path, std::string& bytes) {
  std::ifstream file(ToPath(path), std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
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
