#pragma once
// Files that zvhost reads for a plug-in, whole.

#include <filesystem>
#include <string>

// The bytes of the file; throws CHostError when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);
