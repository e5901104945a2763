// zvhost help: the help of zvhost, or of one command.

#include "host/base/ExitCode.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/CommandTable.h"
#include "host/cli/HelpPages.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/cli/SiteFileHelp.h"

namespace {

// Chooses the text by the operand count first, then by the topic. The site topic is compared
// before the command table is asked, so a command of that same name could not be reached through
// help.
int RunHelp(CCommandContext& context) {
  const std::vector<std::string>& operands = context.Operands();
  if (operands.empty()) {
    context.Out() << OverviewHelp();
  } else if (operands[0] == kSiteFileHelpTopic) {
    context.Out() << SiteFileHelp();
  } else {
    // CommandNamed turns the operand into its table entry, and the page is made from that entry
    // alone.
    context.Out() << CommandHelp(CommandNamed(operands[0]));
  }
  return kExitSuccess;
}

}  // namespace

// At most one operand is declared, which is why RunHelp looks only at operands[0].
HostCommand HelpCommand() {
  return HostCommand{
      .name = "help",
      .synopsis = "[COMMAND | site]",
      .minOperands = 0,
      .maxOperands = 1,
      .options = {},
      .summary = "print the help of zvhost, or of one command",
      .details =
          "Prints what COMMAND does, its operands and its options; without COMMAND, the list of commands. "
          "'zvhost COMMAND --help' prints the same. 'zvhost help site' prints the fields of a site file.",
      .run = RunHelp,
  };
}
