#include "host/cli/CommandTable.h"

#include "host/cli/HostCommands.h"

const std::vector<HostCommand>& CommandTable() {
  static const std::vector<HostCommand> commands = {
      InfoCommand(), NewCommand(), DumpCommand(), PreviewCommand(), PublishCommand(), EditCommand(), GuiCommand(),
  };
  return commands;
}

const HostCommand* FindCommand(std::string_view name) {
  for (const HostCommand& command : CommandTable()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}
