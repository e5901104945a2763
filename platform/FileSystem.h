#pragma once
// File and folder services, with paths as UTF-16 texts.

#include <filesystem>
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
// Copies a file, replacing an existing destination; false when the copy failed.
bool CopyFileReplacing(const CString& from, const CString& to);

// The whole file as bytes; false when it cannot be read.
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
