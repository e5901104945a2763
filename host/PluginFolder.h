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

// The plug-in file of a site's object: a named plug-in of the folder, or a path that counts
// from the site file's folder when it is relative.
std::filesystem::path ResolveSitePlugin(const std::string& plugin, const std::filesystem::path& siteFile,
                                        const std::filesystem::path& folder);

// How a site file names a plug-in file: "orbalis" or "varneth" for those of the folder,
// otherwise its path.
std::string PluginArgumentFor(const std::filesystem::path& file, const std::filesystem::path& folder);

// How the usage describes a PLUGIN argument.
std::string DescribePluginArgument();
