#pragma once
// The path pieces that publishing linked files needs. Folders are separated by kPathSeparator.

#include "platform/CString.h"

// The text after the last separator; the whole path when it has none.
CString FileNameOfPath(const CString& path);
// The extension of the last path component, from its last "." on (".pdf"); "" when it has none.
CString ExtensionOfPath(const CString& path);
// Creates every folder along the path, then the path itself; folders that exist or cannot be
// made are passed over.
void CreateFolderPath(const CString& path);
