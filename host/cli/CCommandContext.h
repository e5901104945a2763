#pragma once
// What a running command works with: its arguments, the plug-ins it loads and the output
// streams. Plug-ins stay loaded until the context ends, so that an exception a plug-in threw
// can still be reported after the command has unwound.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/cli/CParsedArguments.h"
#include "host/plugins/CPluginSet.h"

class CCommandContext {
 public:
  // The plug-in folder is the one given with --plugins, or "plugins" beside zvhost.
  CCommandContext(CParsedArguments arguments, std::optional<std::filesystem::path> pluginFolder, std::ostream& out,
                  std::ostream& err);
  CCommandContext(const CCommandContext&) = delete;
  CCommandContext& operator=(const CCommandContext&) = delete;

  const CParsedArguments& Arguments() const { return arguments_; }
  // The operands after the command name.
  const std::vector<std::string>& Operands() const { return arguments_.Operands(); }

  CPluginSet& Plugins() { return plugins_; }
  // The plug-in that a PLUGIN operand names.
  const CPluginLibrary& LoadNamedPlugin(const std::string& argument);

  std::ostream& Out() { return out_; }
  std::ostream& Err() { return err_; }
  // A plug-in's text, as UTF-8, exactly as it stands.
  void WriteText(const CString& text);

 private:
  CParsedArguments arguments_;
  CPluginSet plugins_;
  std::ostream& out_;
  std::ostream& err_;
};
