#pragma once
// One zvhost command: its name, what it takes, its help and what it does.

#include <functional>
#include <string>
#include <vector>

#include "host/cli/COptionParser.h"

class CCommandContext;

struct HostCommand {
  std::string name;
  std::string synopsis;  // the operands and options after the name: "PLUGIN FILE"
  std::size_t minOperands = 0;
  std::size_t maxOperands = 0;
  std::vector<OptionDefinition> options;
  std::string summary;
  std::string details;  // further help lines, each ending with a line break
  // Answers the exit code; reports failures by throwing.
  std::function<int(CCommandContext&)> run;
};
