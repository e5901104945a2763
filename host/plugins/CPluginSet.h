#pragma once
// The plug-ins that a run of zvhost has loaded, and the folder it loads them from: what
// publishing, the editor and its window are handed. The libraries stay loaded until the set
// ends, so that objects they made and exceptions they threw can still be dealt with.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/plugins/CPluginLibrary.h"

class CPluginSet {
 public:
  // Without a folder, "plugins" beside zvhost.
  explicit CPluginSet(std::optional<std::filesystem::path> folder = std::nullopt);
  ~CPluginSet();
  CPluginSet(const CPluginSet&) = delete;
  CPluginSet& operator=(const CPluginSet&) = delete;

  std::filesystem::path Folder() const;

  // Loads the file anew, beside any earlier load of it; throws CHostError (see CPluginLibrary).
  const CPluginLibrary& Load(const std::filesystem::path& file);
  // The plug-in of that file, loaded on first use and shared by every later caller.
  const CPluginLibrary& Shared(const std::filesystem::path& file);
  // The shared plug-in that a site file names (see ResolveSitePlugin).
  const CPluginLibrary& SitePlugin(const std::string& reference);

 private:
  mutable std::optional<std::filesystem::path> folder_;
  std::vector<std::unique_ptr<CPluginLibrary>> libraries_;
  std::map<std::filesystem::path, const CPluginLibrary*> shared_;
};
