#include "host/plugins/CPluginSet.h"

#include "host/plugins/PluginFolder.h"

CPluginSet::CPluginSet(std::optional<std::filesystem::path> folder) : folder_(std::move(folder)) {}

CPluginSet::~CPluginSet() {
  // Unload in the reverse order of loading.
  while (!libraries_.empty()) libraries_.pop_back();
}

std::filesystem::path CPluginSet::Folder() const {
  // Asked for every object of a site: the program's own folder is looked up once.
  if (!folder_) folder_ = DefaultPluginFolder();
  return *folder_;
}

const CPluginLibrary& CPluginSet::Load(const std::filesystem::path& file) {
  libraries_.push_back(std::make_unique<CPluginLibrary>(file));
  return *libraries_.back();
}

const CPluginLibrary& CPluginSet::Shared(const std::filesystem::path& file) {
  if (const auto found = shared_.find(file); found != shared_.end()) return *found->second;
  const CPluginLibrary& library = Load(file);
  shared_.emplace(file, &library);
  return library;
}

const CPluginLibrary& CPluginSet::SitePlugin(const std::string& reference) {
  return Shared(ResolveSitePlugin(reference, Folder()));
}
