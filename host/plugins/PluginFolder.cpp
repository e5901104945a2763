/*
 * Turns the names people write for plug-ins into file paths and back, and lists the plug-in files
 * a folder offers. Two small tables drive it: the accepted extensions, and the short names with
 * their file names. Lookups and messages read the same tables, so a new entry reaches both.
 * Resolving works on text alone and does not check that the file exists.
 */
#include "host/plugins/PluginFolder.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include "host/base/HostError.h"
#include "host/base/InstalledFiles.h"

namespace {

constexpr std::array<std::string_view, 3> kPluginExtensions = {".zvx", ".zvx64", ".uzvx"};

struct NamedPlugin {
  std::string_view name;
  std::string_view fileName;
};
constexpr std::array<NamedPlugin, 2> kNamedPlugins = {{
    {"orbalis", "Orbalis.zvx"},
    {"varneth", "Varneth.zvx64"},
}};

// The comparison is exact: "Menu.ZVX" does not count, and neither does a file called just ".zvx",
// whose extension the standard library takes as empty.
bool HasPluginExtension(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return std::find(kPluginExtensions.begin(), kPluginExtensions.end(), extension) != kPluginExtensions.end();
}

// Links are followed, and an entry whose type cannot be read counts as no plug-in.
bool IsPluginFile(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  return entry.is_regular_file(error) && HasPluginExtension(entry.path());
}

const NamedPlugin* FindNamedPlugin(std::string_view name) {
  for (const NamedPlugin& plugin : kNamedPlugins) {
    if (name == plugin.name) return &plugin;
  }
  return nullptr;
}

}  // namespace

std::filesystem::path DefaultPluginFolder() {
  const std::filesystem::path beside = ProgramFolder() / "plugins";
  std::error_code error;
  if (std::filesystem::is_directory(beside, error)) return beside;
  return InstalledPluginFolder();
}

std::vector<std::filesystem::path> ListPluginFiles(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) throw CHostError("cannot read the plug-in folder " + folder.string() + ": " + error.message());
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (IsPluginFile(entry)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
  return files;
}

std::vector<std::string> NamedPlugins() {
  std::vector<std::string> names;
  for (const NamedPlugin& plugin : kNamedPlugins) names.emplace_back(plugin.name);
  return names;
}

// A relative path is returned untouched, so it stays relative to the working directory, not to the
// folder. Names win: a file really called "orbalis" has to be given as "./orbalis".
std::filesystem::path ResolvePluginArgument(const std::string& argument, const std::filesystem::path& folder) {
  if (const NamedPlugin* plugin = FindNamedPlugin(argument)) return folder / plugin->fileName;
  return argument;
}

bool IsSitePluginReference(const std::string& reference) {
  if (FindNamedPlugin(reference)) return true;
  // The cast matters where char is signed: the bytes of a UTF-8 "é" would be negative and pass for
  // control characters. "Menu.zvx" is accepted, "../Menu.zvx" fails on its first character and
  // "sub/Menu.zvx" on the slash.
  const bool plainName =
      !reference.empty() && reference.front() != '.' && reference.find('/') == std::string::npos &&
      std::none_of(reference.begin(), reference.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20; });
  return plainName && HasPluginExtension(reference);
}

// Expects a reference that IsSitePluginReference accepts: joining an absolute path to the folder
// would yield that path alone.
std::filesystem::path ResolveSitePlugin(const std::string& reference, const std::filesystem::path& folder) {
  if (const NamedPlugin* plugin = FindNamedPlugin(reference)) return (folder / plugin->fileName).lexically_normal();
  return (folder / reference).lexically_normal();
}

std::string DescribeSitePluginReference() {
  std::string text;
  for (const NamedPlugin& plugin : kNamedPlugins) text += std::string(plugin.name) + ", ";
  text += "or the name of a plug-in file in the plug-in folder (";
  for (std::size_t i = 0; i < kPluginExtensions.size(); ++i)
    text += (i ? ", " : "") + std::string(kPluginExtensions[i]);
  return text + ")";
}

std::string PluginArgumentFor(const std::filesystem::path& file, const std::filesystem::path& folder) {
  const std::filesystem::path normal = file.lexically_normal();
  // Short names are tried first, since their files would also pass the file name test below.
  for (const NamedPlugin& plugin : kNamedPlugins) {
    if ((folder / plugin.fileName).lexically_normal() == normal) return std::string(plugin.name);
  }
  // Paths are compared as text, with links unresolved: for the folder "/opt/plugins",
  // "/opt/plugins/sub/../Menu.zvx" gives "Menu.zvx".
  if ((folder / normal.filename()).lexically_normal() == normal) return normal.filename().string();
  return normal.string();
}

std::string DescribePluginArgument() {
  std::string text;
  for (const NamedPlugin& plugin : kNamedPlugins) {
    text += std::string(plugin.name) + " (" + std::string(plugin.fileName) + " in the plug-in folder), ";
  }
  return text + "or the path of a plug-in file";
}
