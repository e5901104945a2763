/*
 * Bundles what a command needs while it runs. The streams are held by reference, so they must
 * outlive the context.
 */
#include "host/cli/CCommandContext.h"

#include "host/plugins/PluginFolder.h"

CCommandContext::CCommandContext(CParsedArguments arguments, std::optional<std::filesystem::path> pluginFolder,
                                 std::ostream& out, std::ostream& err)
    : arguments_(std::move(arguments)), plugins_(std::move(pluginFolder)), out_(out), err_(err) {}

const CPluginLibrary& CCommandContext::LoadNamedPlugin(const std::string& argument) {
  // The operand is resolved against the set's own folder before loading.
  return plugins_.Load(ResolvePluginArgument(argument, plugins_.Folder()));
}

void CCommandContext::WriteText(const CString& text) { out_ << text.ToUtf8(); }
