#pragma once
// Where zvhost finds its plug-in files, and which file a PLUGIN argument names.

#include <filesystem>
#include <string>
#include <vector>

// "plugins" beside the zvhost program itself.
std::filesystem::path DefaultPluginFolder();

// The plug-in files of a folder (".zvx", ".zvx64", ".uzvx"), sorted by file name;
// throws CHostError when the folder cannot be read.
std::vector<std::filesystem::path> ListPluginFiles(const std::filesystem::path& folder);

// "orbalis" and "varneth" name the plug-ins of the folder; anything else is a file path.
std::filesystem::path ResolvePluginArgument(const std::string& argument, const std::filesystem::path& folder);

// How the usage describes a PLUGIN argument.
std::string DescribePluginArgument();
