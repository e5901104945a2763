/*
 * Joins library paths without adding a separator between folder and family, so libraryFolder must
 * already end with one.
 */
#include "orbalis/icons/IconFontFolders.h"

CString FamilyFolderOf(const CString& libraryFolder, const CString& family) {
  return libraryFolder + family + kPathSeparator;
}

CString FirstFileAmong(const std::vector<FolderEntry>& entries) {
  for (const FolderEntry& entry : entries) {
    if (!entry.isFolder) return entry.path;
  }
  return {};
}
