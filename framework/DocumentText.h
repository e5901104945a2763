#pragma once
// The text of a document file as the readers take it.

#include "platform/CString.h"

// The file's UTF-8 text up to its first zero byte; false when the file cannot be read. Text
// that is not valid UTF-8 reads as the empty text.
bool ReadDocumentText(const CString& path, CString& text);
