#pragma once
// A file's bytes read or written whole, so that a test compares them as one string.

#include <filesystem>
#include <string>
#include <string_view>

// Throws std::runtime_error when the file cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// Replaces the file's bytes; throws std::runtime_error when it cannot be written.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
