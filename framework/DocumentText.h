#pragma once
// The text of a document file as the readers take it.

#include <cstddef>

#include "platform/CString.h"
#include "platform/FileSystem.h"

// The file's UTF-8 text up to its first zero byte; false when the file cannot be read or is
// larger than limit. Text that is not valid UTF-8 reads as the empty text.
bool ReadDocumentText(const CString& path, CString& text, std::size_t limit = kLargestFileRead);
