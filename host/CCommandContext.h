#pragma once
// What a running command works with: its arguments, the plug-in folder, the plug-ins it
// loaded and the output streams. Plug-ins stay loaded until the context ends, so that an
// exception a plug-in threw can still be reported after the command has unwound.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "host/COptionParser.h"
#include "host/CPluginLibrary.h"

class CCommandContext {
 public:
  CCommandContext(CParsedArguments arguments, std::optional<std::filesystem::path> pluginFolder, std::ostream& out,
                  std::ostream& err);
  ~CCommandContext();
  CCommandContext(const CCommandContext&) = delete;
  CCommandContext& operator=(const CCommandContext&) = delete;

  const CParsedArguments& Arguments() const { return arguments_; }
  // The operands after the command name.
  const std::vector<std::string>& Operands() const { return arguments_.Operands(); }
  // The folder given with --plugins, or "plugins" beside zvhost.
  std::filesystem::path PluginFolder() const;

  const CPluginLibrary& LoadPlugin(const std::filesystem::path& file);
  // The plug-in of that file, loaded on first use and shared by every later caller.
  const CPluginLibrary& SharedPlugin(const std::filesystem::path& file);
  // The plug-in that a PLUGIN operand names.
  const CPluginLibrary& LoadNamedPlugin(const std::string& argument);

  std::ostream& Out() { return out_; }
  std::ostream& Err() { return err_; }
  // A plug-in's text, as UTF-8, exactly as it stands.
  void WriteText(const CString& text);

 private:
  CParsedArguments arguments_;
  mutable std::optional<std::filesystem::path> pluginFolder_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::unique_ptr<CPluginLibrary>> libraries_;
  std::map<std::filesystem::path, const CPluginLibrary*> sharedLibraries_;
};
