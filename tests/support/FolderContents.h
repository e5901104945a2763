#pragma once
// What a folder holds, listed so that a test compares it whole.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Every file under a folder with its bytes, by path inside the folder.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder);
// The names of what a folder holds, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);
