#pragma once
// Where the files of an icon font family lie in the font library.

#include <vector>

#include "platform/CString.h"
#include "platform/FileSystem.h"

// The folder of a library family: library folder, family name and a separator.
CString FamilyFolderOf(const CString& libraryFolder, const CString& family);
// The path of the first entry, in listing order, that is not a folder; "" when there is none.
CString FirstFileAmong(const std::vector<FolderEntry>& entries);
