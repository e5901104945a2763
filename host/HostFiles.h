#pragma once
// Files that zvhost reads for a plug-in and writes for a site, whole.

#include <filesystem>
#include <string>
#include <string_view>

// The bytes of the file; throws CHostError when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);
// Writes the bytes as the whole file, replacing it; throws CHostError when it cannot be written.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);
// The same through a temporary file beside it that is renamed over the file, so that a failed
// write or a crash on the way leaves the old file as it was.
void ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes);
