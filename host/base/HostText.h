#pragma once
// Texts that zvhost hands to a plug-in: command-line arguments and UTF-8 text files.

#include <filesystem>
#include <string>

#include "host/base/HostFiles.h"
#include "platform/CString.h"

// Throws CUsageError naming `what` when the argument is not UTF-8.
CString ArgumentToText(const std::string& argument, const std::string& what);

// The whole file as text, without a leading byte-order mark; throws CHostError when the
// file cannot be read (see ReadWholeFile) or is not UTF-8.
CString ReadUtf8File(const std::filesystem::path& file, std::size_t limit = kLargestInputFile);
