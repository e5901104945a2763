#pragma once
// The path pieces that publishing linked files needs. Folders are separated by kPathSeparator.

#include <string_view>

#include "platform/CString.h"

// What an address of a local file starts with; the path follows it.
inline constexpr const char16_t* kFileLinkPrefix = u"file://";

// Whether the address names a local file: it starts with "file://" in any letter case. The
// text anywhere else in an address (a query, for instance) is no local file.
bool IsFileLink(const CString& address);
// The local path of a file link: everything after "file://".
CString LocalPathOfLink(const CString& address);

// The text after the last separator; the whole path when it has none.
CString FileNameOfPath(const CString& path);
// The extension of the last path component, from its last "." on (".pdf"); "" when it has none.
CString ExtensionOfPath(const CString& path);
// Creates every folder along the path, then the path itself; folders that exist or cannot be
// made are passed over.
void CreateFolderPath(const CString& path);

// A relative path as the path of an address: "/" separates as it does, letters, digits and
// "-._~!$'()*+,;=:@" stay, every other character is percent-encoded as UTF-8, so that spaces,
// quotes, "#", "?", "%" and "&" in a file name neither end an attribute nor change what the
// address names.
CString UrlPath(const CString& path);
