#pragma once
// Opens a file of the served folder for reading, by its path inside the folder, so that
// nothing outside it is ever read: each folder on the way and the file itself are opened
// relative to the one before without following a symbolic link, and only a regular file is
// served (a folder, a pipe or a device is not, and opening it never waits).

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/CFileDescriptor.h"

struct ServedFile {
  CFileDescriptor descriptor;
  off_t size = 0;
};

// path is "/"-separated plain names (ServedPathOf); nothing when there is no such regular file.
std::optional<ServedFile> OpenServedFile(const std::filesystem::path& folder, std::string_view path);
