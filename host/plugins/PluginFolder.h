#pragma once
// Where zvhost finds its plug-in files, and which file a PLUGIN argument names.

#include <filesystem>
#include <string>
#include <vector>

// "plugins" beside the zvhost program itself, as the build lays it out, or else the plug-in
// folder of the installation the program belongs to.
std::filesystem::path DefaultPluginFolder();

// The plug-in files of a folder (".zvx", ".zvx64", ".uzvx"), sorted by file name;
// throws CHostError when the folder cannot be read.
std::vector<std::filesystem::path> ListPluginFiles(const std::filesystem::path& folder);

// The names of the plug-ins of the folder that a PLUGIN argument may give: "orbalis", "varneth".
std::vector<std::string> NamedPlugins();
// "orbalis" and "varneth" name the plug-ins of the folder; anything else is a file path.
std::filesystem::path ResolvePluginArgument(const std::string& argument, const std::filesystem::path& folder);

// Whether a site file may name the plug-in so: "orbalis", "varneth" or the name of a plug-in
// file (".zvx", ".zvx64", ".uzvx") without any folder. Nothing outside the plug-in folder can
// be named, so a site file cannot make zvhost load a library of its own.
bool IsSitePluginReference(const std::string& reference);
// The plug-in file of a site's object: always inside the folder.
std::filesystem::path ResolveSitePlugin(const std::string& reference, const std::filesystem::path& folder);
// How a site file may name a plug-in, for messages.
std::string DescribeSitePluginReference();

// How a site file names a plug-in file: "orbalis" or "varneth" for those of the folder, the
// file name for another file of the folder, otherwise its path (which a site file cannot use).
std::string PluginArgumentFor(const std::filesystem::path& file, const std::filesystem::path& folder);

// How the usage describes a PLUGIN argument.
std::string DescribePluginArgument();
