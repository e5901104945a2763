/*
 * Holds the one table of commands that parsing and lookup share. Each table is built on its first
 * use and then stays unchanged for the life of the process, so references and pointers into it
 * remain valid. CommandNamed builds on FindCommand and turns a failed search into a usage error.
 */
#include "host/cli/CommandTable.h"

#include "host/base/HostError.h"
#include "host/base/MessageText.h"
#include "host/cli/HostCommands.h"
#include "host/cli/NearestName.h"

const std::vector<HostCommand>& CommandTable() {
  static const std::vector<HostCommand> commands = {
      InfoCommand(),    NewCommand(),   DumpCommand(), PreviewCommand(), InitCommand(),
      PublishCommand(), ServeCommand(), EditCommand(), GuiCommand(),     HelpCommand(),
  };
  return commands;
}

const std::vector<OptionDefinition>& GlobalOptions() {
  static const std::vector<OptionDefinition> options = {
      {kPluginsOption, "DIR", false, "the folder of the plug-in files (default: the plug-ins installed with zvhost)"},
      {kHelpOption, "", false, "print the help of the command, or of zvhost", "-h"},
  };
  return options;
}

const OptionDefinition& VersionOption() {
  static const OptionDefinition option = {kVersionOption, "", false, "print the version of zvhost"};
  return option;
}

const HostCommand* FindCommand(std::string_view name) {
  for (const HostCommand& command : CommandTable()) {
    // The match is exact, including case; near misses are left to DidYouMean.
    if (command.name == name) return &command;
  }
  return nullptr;
}

const HostCommand& CommandNamed(std::string_view name) {
  if (const HostCommand* command = FindCommand(name)) return *command;
  // The names are gathered only once the search has failed, for the suggestion in the message.
  std::vector<std::string> names;
  for (const HostCommand& command : CommandTable()) names.push_back(command.name);
  throw CUsageError("unknown command " + QuotedText(name) + DidYouMean(name, names, true));
}
