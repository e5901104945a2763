#include "framework/LinkPaths.h"

#include "platform/FileSystem.h"

CString FileNameOfPath(const CString& path) {
  const int separator = path.ReverseFind(kPathSeparator);
  return separator < 0 ? path : path.Mid(separator + 1);
}

CString ExtensionOfPath(const CString& path) {
  const CString fileName = FileNameOfPath(path);
  const int dot = fileName.ReverseFind(u'.');
  return dot < 0 ? CString() : fileName.Mid(dot);
}

void CreateFolderPath(const CString& path) {
  // A separator at the very start names the root, which is never made.
  for (int separator = path.Find(kPathSeparator, 1); separator >= 1; separator = path.Find(kPathSeparator, separator + 1)) {
    CreateFolder(path.Left(separator));
  }
  CreateFolder(path);
}
