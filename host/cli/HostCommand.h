#pragma once
// One zvhost command: its name, what it takes, its help and what it does. The command line
// is read, and the help, the manual page and the shell completion are written, from these.

#include <functional>
#include <string>
#include <vector>

#include "host/cli/HelpList.h"
#include "host/cli/OptionDefinition.h"

class CCommandContext;

struct HostCommand {
  std::string name;
  std::string synopsis;  // the operands and options after the name: "PLUGIN FILE"
  std::size_t minOperands = 0;
  std::size_t maxOperands = 0;
  std::vector<OptionDefinition> options;
  // One line for the list of commands, in lower case without a full stop: "write the record
  // of a new object".
  std::string summary;
  // What the command does, in paragraphs separated by an empty line; the help wraps them.
  std::string details;
  // Further lists after the details.
  std::vector<HelpList> lists = {};
  // Answers the exit code; reports failures by throwing.
  std::function<int(CCommandContext&)> run;
};
