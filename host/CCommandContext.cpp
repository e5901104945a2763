/*
 * Owns the plug-in libraries a command loads and hands out references that stay valid until the
 * context is destroyed. LoadPlugin adds a new library object on each call, while SharedPlugin
 * keeps an index by path over the same list.
 */
#include "host/CCommandContext.h"

#include "host/PluginFolder.h"

CCommandContext::CCommandContext(CParsedArguments arguments, std::optional<std::filesystem::path> pluginFolder,
                                 std::ostream& out, std::ostream& err)
    : arguments_(std::move(arguments)), pluginFolder_(std::move(pluginFolder)), out_(out), err_(err) {}

// The loop is explicit because a vector's own destructor promises no such order.
CCommandContext::~CCommandContext() {
  // Unload in the reverse order of loading.
  while (!libraries_.empty()) libraries_.pop_back();
}

std::filesystem::path CCommandContext::PluginFolder() const {
  // Asked for every object of a site: the program's own folder is looked up once.
  if (!pluginFolder_) pluginFolder_ = DefaultPluginFolder();
  return *pluginFolder_;
}

const CPluginLibrary& CCommandContext::LoadPlugin(const std::filesystem::path& file) {
  libraries_.push_back(std::make_unique<CPluginLibrary>(file));
  return *libraries_.back();
}

const CPluginLibrary& CCommandContext::SharedPlugin(const std::filesystem::path& file) {
  // Paths are compared as written, so two spellings of one file count as two plug-ins. A load that
  // throws leaves no entry here.
  if (const auto found = sharedLibraries_.find(file); found != sharedLibraries_.end()) return *found->second;
  const CPluginLibrary& library = LoadPlugin(file);
  sharedLibraries_.emplace(file, &library);
  return library;
}

const CPluginLibrary& CCommandContext::LoadNamedPlugin(const std::string& argument) {
  return LoadPlugin(ResolvePluginArgument(argument, PluginFolder()));
}

void CCommandContext::WriteText(const CString& text) { out_ << text.ToUtf8(); }
